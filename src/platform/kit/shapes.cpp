// Lines, rectangles and clearing: every shape is clipped to the screen, so
// any 16-bit coordinates are safe, and the cost follows the visible part.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/kit/graphics.h"
#include "platform/kit/kit_state.h"

namespace gfx {

void fill_span(int y, int x0, int x1) {
    if (y < 0 || y >= screen.height_px) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, screen.width_px - 1);
    if (x0 > x1) return;
    uint8_t* row = screen.pixels + static_cast<size_t>(y) * screen.width_px;
    std::fill(row + x0, row + x1 + 1, screen.draw_colour);
}

namespace {

// Step i of a line along its major axis lies at minor offset
// round(i * minor / major) (halves away from the start), so the pixels are
// the same whichever part is visible. Only the steps that can be on the
// screen are visited: a long line far off screen costs nothing.
void visible_steps(int64_t start, int64_t step, int64_t limit, int64_t& lo, int64_t& hi) {
    // Steps i with 0 <= start + i * step < limit, for step = +1 or -1.
    if (step > 0) {
        lo = std::max(lo, -start);
        hi = std::min(hi, limit - 1 - start);
    } else {
        lo = std::max(lo, start - (limit - 1));
        hi = std::min(hi, start);
    }
}

}  // namespace

void draw_line(int x0, int y0, int x1, int y1) {
    if (!screen.pixels) return;
    const int64_t dx = static_cast<int64_t>(x1) - x0, dy = static_cast<int64_t>(y1) - y0;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = x_major ? std::llabs(dx) : std::llabs(dy);
    const int64_t minor = x_major ? dy : dx;
    const int64_t major_start = x_major ? x0 : y0, minor_start = x_major ? y0 : x0;
    const int64_t major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    const int64_t major_limit = x_major ? screen.width_px : screen.height_px;
    int64_t lo = 0, hi = major;
    visible_steps(major_start, major_step, major_limit, lo, hi);
    for (int64_t i = lo; i <= hi; ++i) {
        const int64_t offset = major == 0 ? 0 : (2 * i * std::llabs(minor) + major) / (2 * major);
        const int64_t m = major_start + i * major_step;
        const int64_t n = minor_start + (minor < 0 ? -offset : offset);
        if (x_major) set_pixel(static_cast<int>(m), n < 0 || n > INT32_MAX ? -1 : static_cast<int>(n));
        else set_pixel(n < 0 || n > INT32_MAX ? -1 : static_cast<int>(n), static_cast<int>(m));
    }
}

void move_to(coord x, coord y) {
    kit.pen_x = x;
    kit.pen_y = y;
}

void line_to(coord x, coord y) {
    draw_line(kit.pen_x, kit.pen_y, x, y);
    move_to(x, y);
}

void rectangle(Fill fill, coord x1, coord y1, coord x2, coord y2) {
    if (!screen.pixels) return;
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (fill == Fill::interior) {
        for (int y = std::max(top, 0); y <= std::min(bottom, screen.height_px - 1); ++y)
            fill_span(y, left, right);
        return;
    }
    fill_span(top, left, right);
    fill_span(bottom, left, right);
    draw_line(left, top, left, bottom);
    draw_line(right, top, right, bottom);
}

void clear_screen() {
    if (in_text_mode()) {
        kit.cells.assign(kit.cells.size(), TextCell{});
    } else {
        std::fill(kit.pixels.begin(), kit.pixels.end(), uint8_t{0});
    }
    kit.cursor_row = kit.cursor_column = 0;
}

}  // namespace gfx
