// The three palette choices of a figure, put into the palette registers.
#include "palette/palette.h"

#include <cmath>

#include "engine/figure/figure_state.h"
#include "platform/kit/graphics.h"

// The 256 entries that palette 3 loads into all the registers at once.
uint32_t user_palette[256];
int palette_file_loaded = 0;
const char* const palette_names[3] = {
    "(1) TAVIX Default Palette",
    "(2) VGA/SVGA Default Palette",
    "(3) User-Defined Palette File: ",
};

namespace {

constexpr double pi = 3.14159265358979323846;
// The colour components here go up to 63, so 21 and 42 are a third and two thirds of full
// strength.
constexpr uint32_t dark_blue = gfx::colour_word(0, 0, 21);
constexpr uint32_t yellow = gfx::colour_word(63, 63, 0);
constexpr uint32_t red = gfx::colour_word(63, 0, 0);

// Scheme 6 paints its period bands 4 .. 12 in these colours.
constexpr uint32_t period_colours[] = {
    gfx::colour_word(0, 0, 63),  gfx::colour_word(0, 63, 0),  gfx::colour_word(0, 63, 63),
    gfx::colour_word(63, 0, 63), gfx::colour_word(0, 0, 42),  gfx::colour_word(0, 42, 0),
    gfx::colour_word(0, 42, 42), gfx::colour_word(42, 0, 42), gfx::colour_word(5, 5, 5),
};

void apply_scheme_palette() {
    gfx::remap_palette(1, dark_blue);
    gfx::remap_palette(2, yellow);
    gfx::remap_palette(3, red);
    // Entries 1 to 3 are set for every scheme; fig.color decides which entries from 4 on change.
    switch (fig.color) {
    case 2:
    case 3:
        // Each entry from 4 up to num_colors - 1 gets a sine ramp colour.
        for (int i = 4; i < fig.num_colors; ++i)
            gfx::remap_palette(i, sine_ramp_colour(i, fig.num_colors));
        break;
    case 5:
        gfx::remap_palette(4, gfx::colour_word(0, 21, 0));
        break;
    case 6:
        // Entries 4 to 12 take the nine period colours.
        for (int i = 0; i < 9; ++i) gfx::remap_palette(4 + i, period_colours[i]);
        break;
    default:  // 1, 4 and anything else: the three fixed entries only
        break;
    }
}

}  // namespace

void show_palette_message() {
    gfx::clear_screen();
    gfx::set_color(2);
    // x from the vertical and y from the horizontal pixel count: (96, 80) in 640 x 480.
    const auto x = static_cast<gfx::coord>((fig.maxy + 1) / 5);
    const auto y = static_cast<gfx::coord>((fig.maxx + 1) / 8);
    gfx::draw_vector_text(x, y, "Redefining palette, please stand by . . .");
}

// With colours = 16: a = 8, b = 10 and w = (3π/2)/13 ≈ 0.3625. For i = 4 this gives r =
// floor(10·sin 0.3625) = 3, g = 0 since 4 is not above a, and blue = floor(5/13 + 15) = 15. Blue
// rises from 15 at i = 3 to 20 at i = colours.
uint32_t sine_ramp_colour(int i, int colours) {
    const double n = colours;
    const int a = static_cast<int>(std::floor((n + 6.0) / 3.0 + 1));
    const int b = static_cast<int>(std::floor((2.0 * n + 3.0) / 3.0 - 1.0));
    const double w = (3.0 * pi / 2.0) / (n - 3.0);
    const int r = i < b ? static_cast<int>(std::floor(10.0 * std::sin(w * (i - 3)))) : 0;
    const int g = i > a ? static_cast<int>(std::floor(10.0 * std::sin(w * (i - a)))) : 0;
    const int blue = static_cast<int>(std::floor((i - 3.0) * 5.0 / (n - 3.0) + 15.0));
    return gfx::colour_word(r, g, blue);
}

// Palette 2 changes only entries 2 and 3 and shows no message. The other palettes show the message
// while the registers change and clear the screen afterwards.
void apply_palette() {
    if (fig.pal == 2) {  // the display's own palette with two entries changed
        gfx::remap_palette(2, yellow);
        gfx::remap_palette(3, red);
        return;
    }
    show_palette_message();
    if (fig.pal == 3)
        gfx::remap_all_palette(user_palette);
    else
        apply_scheme_palette();
    gfx::clear_screen();
}
