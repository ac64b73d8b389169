// The palette view of the options menu: a colouring scheme and a palette
// choice for the current figure, then swatches of the palette they make.
#include <string>

#include "engine/figure/figure_state.h"
#include "explore/entry_menus.h"
#include "explore/parameter_entry.h"
#include "palette/palette.h"
#include "platform/dos/file_names.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "shell/options_menu.h"

namespace {

constexpr int key_esc = 27;

void show_current_settings() {
    gfx::clear_screen();
    draw_frame();
    put_text(2, 29, 12, "View Current Palettes");
    if (palette_file_loaded == 1) {
        put_text(5, 16, 14, "The currently loaded palette file is:");
        put_text(5, 54, 14, file_names::shown(fig.map).c_str());
    } else {
        put_text(5, 27, 14, "No palette file is loaded");
    }
    put_text(7, 16, 14, "The currently selected default video mode is:");
    const int current = mode_index(default_mode);
    if (current >= 0) put_text(9, 19, 14, mode_names[current]);
}

void blank_choice_rows() {
    const std::string blanks(65, ' ');
    for (int row = 12; row <= 21; ++row) put_text(row, 9, 14, blanks.c_str());
}

gfx::coord px(int value) { return static_cast<gfx::coord>(value); }

// Colours 0 upwards in cells, row by row: all 256 in a 16 x 16 grid over
// the screen, or the 16 of a 16-colour mode in a 4 x 4 block in the middle.
void draw_swatches() {
    const int width = fig.maxx + 1, height = fig.maxy + 1;
    const bool all_256 = fig.num_colors == 256;
    const int cells = all_256 ? 16 : 4;
    const int w = all_256 ? width / 16 : width / 8, h = all_256 ? height / 16 : height / 8;
    const int x0 = all_256 ? 0 : width / 4, y0 = all_256 ? 0 : height / 4;
    int colour = 0;
    for (int j = 0; j < cells; ++j) {
        for (int k = 0; k < cells; ++k) {
            gfx::set_color(colour++);
            gfx::rectangle(gfx::Fill::interior, px(x0 + k * w), px(y0 + j * h), px(x0 + (k + 1) * w),
                           px(y0 + (j + 1) * h));
        }
    }
}

}  // namespace

// Esc at a prompt: 0 (options menu), the choices made so far kept. After the
// swatches Esc gives 1 (main menu), any other key 0.
int view_palettes() {
    show_current_settings();
    put_text(12, 9, 12, "Select Coloring Scheme:");
    const int scheme = entry_menu::read_scheme(14, 6, 21, 14, "Enter 1 to 6  >> ", 1);
    if (scheme == 0) return 0;
    fig.color = scheme;
    blank_choice_rows();
    if (entry_menu::choose_palette(12) != 0) return 0;
    set_mode(default_mode);
    apply_palette();
    draw_swatches();
    return read_raw_or_click() == key_esc ? 1 : 0;
}
