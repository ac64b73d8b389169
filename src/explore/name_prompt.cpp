// The name prompt of the figure menu's Save: a band at the top of the figure
// in which the user types a DOS base name under a blinking cursor.
#include <cstring>

#include "explore/save.h"
#include "platform/host/console.h"
#include "platform/host/keyboard.h"
#include "platform/host/timer.h"
#include "platform/kit/graphics.h"
#include "screen/menu_box.h"
#include "screen/screen.h"

namespace {

constexpr int name_limit = 8;  // a DOS base name; the extension is added on saving

// The characters a DOS file name may hold; the point is not among them.
bool name_character(int code) {
    return code == 0x21 || (code >= 0x23 && code <= 0x25) || code == 0x28 || code == 0x29 ||
           code == 0x2D || (code >= 0x30 && code <= 0x39) || (code >= 0x40 && code <= 0x5A) ||
           (code >= 0x5F && code <= 0x7A);
}

gfx::coord px(int v) { return static_cast<gfx::coord>(v); }

// The spacing of vector text everywhere else: characters drawn closer together.
void normal_spacing() { gfx::set_char_spacing(-(char_width / 5)); }

void blank_cell_area(int x, int y, int width) {
    gfx::set_color(0);
    gfx::rectangle(gfx::Fill::interior, px(x - 1), px(y), px(x + width + 3),
                   px(y + char_height + 1));
}

}  // namespace

void blink_cursor(int x, int y) {
    while (!keyboard::key_waiting()) {
        gfx::set_color(2);
        gfx::draw_vector_text(px(x), px(y), "_");
        timer::wait_ms(200);
        blank_cell_area(x, y, char_width);
        timer::wait_ms(200);
    }
    gfx::set_color(1);
}

int prompt_file_name(char* buffer) {
    draw_menu_box("Enter Filename for saving >>  ");  // the band of the figure menu
    gfx::set_char_spacing(0);  // typed characters sit exactly char_width apart
    const int x0 = 27 * char_width, y0 = char_height;
    char text[name_limit + 1] = {};
    int n = 0;
    for (;;) {
        blink_cursor(x0 + n * char_width, y0);
        const int code = keyboard::read_raw();
        if (name_character(code) && n < name_limit) {
            text[n++] = static_cast<char>(code);
            text[n] = '\0';
        } else if (code == 8 && n > 0) {
            text[--n] = '\0';
        } else if (code == 13 && n > 0) {
            std::memcpy(buffer, text, static_cast<size_t>(n) + 1);
            normal_spacing();
            return 0;
        } else if (code == 27) {
            normal_spacing();
            return -1;
        } else {
            console::bell();
            if (code == 10) {  // a line feed (Ctrl+Enter) leaves the prompt like Esc
                normal_spacing();
                return -1;
            }
        }
        blank_cell_area(x0, y0, 10 * char_width);
        gfx::set_color(2);
        gfx::draw_vector_text(px(x0), px(y0), text);
    }
}
