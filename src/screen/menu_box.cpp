// The box at the top of a figure.
#include "screen/menu_box.h"

#include "engine/figure_state.h"
#include "platform/graphics.h"
#include "screen/screen.h"

void draw_top_box(int bottom) {
    const auto right = static_cast<gfx::coord>(fig.maxx);
    const auto b = static_cast<gfx::coord>(bottom);
    gfx::set_color(0);
    gfx::rectangle(gfx::Fill::interior, 0, 0, right, b);
    gfx::set_color(2);
    gfx::rectangle(gfx::Fill::border, 0, 0, right, b);
    gfx::rectangle(gfx::Fill::border, 2, 2, static_cast<gfx::coord>(right - 2),
                   static_cast<gfx::coord>(b - 2));
}

void draw_menu_box(const char* text) {
    draw_top_box(3 * char_height);
    gfx::draw_vector_text(char_width, char_height, text);
}
