// The version and author screen of the options menu.
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "shell/options_menu.h"

namespace {

constexpr int key_esc = 27;

const char* const author_lines[5] = {
    "The Brooks-Matelski process: R. Brooks and J. P. Matelski.",
    "TAVIX for Linux: the TAVIX project team.",
    "Shell, palettes, engines, exploration, files, printing",
    "and the platform layer written anew in C++17 with SDL2.",
    "Licensed under the GNU GPL, version 2 or later.",
};

}  // namespace

// Esc goes back to the main menu, any other key to the options menu.
int version_screen() {
    gfx::clear_screen();
    put_text(4, 15, 14, "Version:");
    put_text(6, 15, 14, "TAVIX ver. 0.97 (for i486 or i386/387)");
    put_text(10, 15, 14, "Author:");
    for (int i = 0; i < 5; ++i) put_text(12 + i, 15, 14, author_lines[i]);
    draw_frame();
    put_text(last_row, 25, 10, "  Press Any Key to Continue  ");
    return read_raw_or_click() == key_esc ? 1 : 0;
}
