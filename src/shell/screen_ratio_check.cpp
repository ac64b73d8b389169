// The aspect-ratio check: two test pictures in the default video mode, one
// computed with the figures' width-to-height ratio, one in raw pixels.
#include <cmath>

#include "engine/figure/figure_state.h"
#include "platform/dos/pointer.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "shell/options_menu.h"

namespace {

constexpr int key_esc = 27;
constexpr int scan_f1 = 0x3B;

void draw_aspect_menu() {
    set_mode(-1);
    draw_frame();
    put_text(3, 31, 12, "Check Aspect-Ratio");
    put_choices(6, 10, 14, "(1) Computed unit circle in square.");
    put_text(7, 14, 14, "Unit circle inscribed in square.  Adjust screen controls");
    put_text(8, 14, 14, "to render the square accurately square.");
    put_choices(10, 10, 14, "(2) Check Raw Pixels.");
    put_text(11, 14, 14, "Circle in square maxypixels by maxypixels.");
    put_choices(14, 10, 14, "(3) Return to Options Menu.");
    put_text(17, 10, 14, "Select Item (Touch a Number Key or F-Key) >> ");
}

gfx::coord px(int value) { return static_cast<gfx::coord>(value); }

void line(int x1, int y1, int x2, int y2) {
    gfx::move_to(px(x1), px(y1));
    gfx::line_to(px(x2), px(y2));
}

// A circle inscribed in a square box, and the box.
void circle_in_box(int x1, int y1, int x2, int y2) {
    gfx::ellipse(gfx::Fill::border, px(x1), px(y1), px(x2), px(y2));
    gfx::rectangle(gfx::Fill::border, px(x1), px(y1), px(x2), px(y2));
}

// The box that the figure window mapping makes square: as wide as the
// screen divided by the window's width-to-height ratio, in the middle.
void computed_circle() {
    const double r = aspect_ratio;
    const int x1 = static_cast<int>(std::floor(fig.maxx * (r - 1.0) / r / 2.0 + 0.5));
    const int x2 = static_cast<int>(std::floor(fig.maxx * (1.0 + r) / r / 2.0 + 0.5));
    circle_in_box(x1, 0, x2, fig.maxy);
}

// Equal numbers of pixels wide and high around the centre.
void raw_pixel_circle(int cx, int cy) {
    const int r = cy - 2;
    circle_in_box(cx - r, cy - r, cx + r, cy + r);
}

// Axes, the picture, and marks on the screen's left and right edges; then
// one key: Esc gives 1 (main menu), any other 0 (next pass).
int show_picture(bool computed, int cx, int cy) {
    line(0, cy, fig.maxx, cy);
    line(cx, 0, cx, fig.maxy);
    gfx::set_color(14);
    if (computed)
        computed_circle();
    else
        raw_pixel_circle(cx, cy);
    line(0, fig.maxy / 3, 0, 2 * fig.maxy / 3);
    line(fig.maxx, fig.maxy / 3, fig.maxx, 2 * fig.maxy / 3);
    return read_raw_or_click() == key_esc ? 1 : 0;
}

// The menu drawn and a key read; its lines answer to clicks meanwhile.
int read_aspect_choice() {
    pointer::Scope choices;
    draw_aspect_menu();
    return read_key();
}

}  // namespace

// 0 to show the options menu again, 1 for the main menu.
int aspect_check() {
    for (;;) {
        const int key = read_aspect_choice();
        set_mode(default_mode);  // whatever the key, as the pictures need it
        const int cx = fig.maxx / 2, cy = fig.maxy / 2;
        gfx::set_color(7);
        if (key == '1' || key == scan_f1) {
            if (show_picture(true, cx, cy)) return 1;
        } else if (key == '2' || key == scan_f1 + 1) {
            if (show_picture(false, cx, cy)) return 1;
        } else if (key == '3' || key == scan_f1 + 2) {
            return 0;
        } else if (key == key_esc) {
            return 1;
        } else {
            bell();
        }
    }
}
