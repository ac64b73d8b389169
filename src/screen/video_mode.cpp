// Switching video modes and the display values that the screens are laid
// out with.
#include <cmath>

#include "engine/figure/figure_state.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

int last_row = 0, last_col = 0;
int16_t char_height = 0, char_width = 0;

namespace {

// Vector-text size: a 25th of the screen height, and a width that keeps the
// letters' shape on the 4:3 screen (800 x 600 draws them a little narrower).
void set_vector_text_size(int y_pixels, int reported_mode) {
    const double width_divisor = reported_mode == 0x102 || reported_mode == 0x103 ? 44.0 : 42.0;
    char_height = static_cast<int16_t>(std::floor(y_pixels / 25.0 + 0.5));
    char_width = static_cast<int16_t>(std::floor(y_pixels / width_divisor + 0.5));
    gfx::set_char_size(char_height, char_width);
    gfx::set_char_spacing(-static_cast<int>(std::floor(char_width / 5.0)));
}

// The menu colours, the same on every display whatever the start-up
// palette held.
void set_menu_colours() {
    gfx::remap_palette(10, gfx::colour_word(0, 63, 0));
    gfx::remap_palette(12, gfx::colour_word(63, 0, 0));
    gfx::remap_palette(14, gfx::colour_word(63, 63, 0));
}

}  // namespace

int set_mode(int mode) {
    gfx::set_video_mode(mode);  // a failure shows in the configuration below
    gfx::VideoConfig config;
    gfx::get_video_config(config);

    fig.maxx = config.x_pixels - 1;
    fig.maxy = config.y_pixels - 1;
    set_vector_text_size(config.y_pixels, config.mode);
    last_row = config.text_rows - 1;
    last_col = config.text_columns - 1;
    fig.num_colors = config.colours;
    fig.escape_colors = static_cast<int16_t>(config.colours - 3);

    if (mode == gfx::text_mode) set_menu_colours();
    return config.mode;
}
