// The box at the top of a figure.
#include "screen/menu_box.h"

#include <cstring>

#include "engine/figure/figure_state.h"
#include "platform/dos/pointer.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

void draw_top_box(int bottom) {
    const auto right = static_cast<gfx::coord>(fig.maxx);
    const auto b = static_cast<gfx::coord>(bottom);
    gfx::set_color(0);
    // The interior is filled black first, then two borders in colour 2: the outer edge and one
    // inset by 2 pixels.
    gfx::rectangle(gfx::Fill::interior, 0, 0, right, b);
    gfx::set_color(2);
    gfx::rectangle(gfx::Fill::border, 0, 0, right, b);
    gfx::rectangle(gfx::Fill::border, 2, 2, static_cast<gfx::coord>(right - 2),
                   static_cast<gfx::coord>(b - 2));
}

void draw_menu_box(const char* text) {
    // The box ends 3 character heights down; the text starts one character width and height in
    // from the corner.
    draw_top_box(3 * char_height);
    gfx::draw_vector_text(char_width, char_height, text);
}

void add_function_key_targets(const char* text) {
    constexpr int scan_f1 = 0x3B;
    const int length = static_cast<int>(std::strlen(text));
    // at + 3 < length requires at least one character after "Fn ", and an entry must begin the
    // text or follow a space.
    for (int at = 0; at + 3 < length; ++at) {
        const bool entry = text[at] == 'F' && text[at + 1] >= '1' && text[at + 1] <= '9' &&
                           text[at + 2] == ' ' && (at == 0 || text[at - 1] == ' ');
        if (!entry) continue;
        int end = at + 3;
        while (end < length && text[end] != ' ') ++end;
        // The target spans "Fn Word" up to the next space; {0, scan} is the two-code form of an
        // extended key, so F3 gives 0, 0x3D. Then at = end and the loop's ++at skip that space.
        pointer::add_target(gfx::vector_text_area(char_width, char_height, text, at, end - at),
                            {0, scan_f1 + text[at + 1] - '1'});
        at = end;
    }
}
