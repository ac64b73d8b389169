// The animated title shown once at start-up, in mode 18.
#include "engine/figure/figure_state.h"
#include "platform/host/timer.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "shell/title_screen.h"

namespace {

constexpr uint32_t black = gfx::colour_word(0, 0, 0);
constexpr uint32_t blue = gfx::colour_word(0, 0, 63);

// The two title lines at one size: the first grows down from the top, the
// second up from the bottom.
void draw_title_pair(int size, int offset, int width_px, int height_px) {
    gfx::set_char_size(size, 5 * size / 8);
    gfx::set_text_align(gfx::HAlign::centre, gfx::VAlign::bottom);
    gfx::draw_vector_text(static_cast<gfx::coord>(width_px / 2), static_cast<gfx::coord>(offset),
                          "Brooks-Matelski Process");
    gfx::set_text_align(gfx::HAlign::centre, gfx::VAlign::top);
    gfx::draw_vector_text(static_cast<gfx::coord>(width_px / 2),
                          static_cast<gfx::coord>(height_px - offset), "Demonstration");
}

// The pairs are never erased: they leave a trail that the fade turns black.
void grow_title(int width_px, int height_px) {
    gfx::set_color(1);
    int size = 0, offset = 11;
    for (; offset < height_px / 2 - 30; offset += 10, size += 2) {
        draw_title_pair(size, offset, width_px, height_px);
        timer::wait_ms(50);
    }
    gfx::set_color(3);
    draw_title_pair(size, offset, width_px, height_px);
}

// Two double lines, the band between them filled in colour 9.
void draw_border(int width_px, int height_px) {
    const auto box = [](int x1, int y1, int x2, int y2) {
        gfx::rectangle(gfx::Fill::border, static_cast<gfx::coord>(x1), static_cast<gfx::coord>(y1),
                       static_cast<gfx::coord>(x2), static_cast<gfx::coord>(y2));
    };
    gfx::set_color(2);
    box(0, 0, width_px - 1, height_px - 1);
    box(1, 1, width_px - 2, height_px - 2);
    box(10, 10, width_px - 11, height_px - 11);
    box(11, 11, width_px - 12, height_px - 12);
    gfx::set_color(9);
    gfx::flood_fill(static_cast<gfx::coord>(width_px / 2), 5, 2);
}

// The trail fades to black, the final title from blue to red, the frame
// lines from black to red and the band from black to blue.
void fade_in() {
    for (int i = 1; i <= 63; ++i) {
        gfx::remap_palette(1, gfx::colour_word(0, 0, 63 - i));
        gfx::remap_palette(3, gfx::colour_word(i, 0, 63 - i));
        gfx::remap_palette(2, gfx::colour_word(i, 0, 0));
        gfx::remap_palette(9, gfx::colour_word(0, 0, i));
        timer::wait_ms(25);
    }
}

void write_credits(int width_px, int height_px) {
    gfx::set_color(2);
    gfx::set_char_size(22, 14);
    gfx::set_text_align(gfx::HAlign::centre, gfx::VAlign::bottom);
    gfx::draw_vector_text(static_cast<gfx::coord>(width_px / 2),
                          static_cast<gfx::coord>(height_px - 25 - 4 * char_height),
                          "TAVIX ver. 0.97");
    gfx::remap_palette(6, gfx::colour_word(40, 40, 0));
    gfx::set_color(6);
    put_text(25, 29, 6, "(for i486 or i386/387)");
    put_text(27, 27, 6, title_credit);
}

}  // namespace

const char* const title_credit = "Linux edition by the TAVIX team";

void title_screen() {
    const int width_px = fig.maxx + 1, height_px = fig.maxy + 1;
    gfx::remap_palette(1, blue);
    gfx::remap_palette(2, black);
    gfx::remap_palette(3, blue);
    gfx::remap_palette(9, black);
    grow_title(width_px, height_px);
    draw_border(width_px, height_px);
    fade_in();
    write_credits(width_px, height_px);
    timer::wait_ms(3000);
}
