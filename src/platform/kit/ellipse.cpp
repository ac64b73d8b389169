// Ellipses inscribed in a box, filled or outlined, span by span.
//
// The geometry is exact integer arithmetic in doubled coordinates centred on
// the box: a pixel at offset (X, Y) from the centre (X and Y count half
// pixels, so boxes of even and odd size are alike) is inside when
//     X² / A² + Y² / B² <= 1,  A = width + 1, B = height + 1  (doubled),
// i.e. the ellipse through the outer edges of the box's border pixels. Each
// row is computed from |Y| alone and spans -X..X, so the figure is symmetric
// about both axes by construction, and no pixel falls outside the box. Every
// row keeps at least its middle pixel(s) and the middle row(s) the whole
// width, so the shape touches all four sides of its box.
// Only rows on the screen are visited: a disk of radius 32767 centred far off
// screen costs no more than the rows it shows.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/kit/graphics.h"
#include "platform/kit/kit_state.h"

namespace gfx {

namespace {

__extension__ using uint128 = unsigned __int128;

struct Box {
    int left, top, right, bottom;
    int64_t a, b;  // doubled semi-axes
};

// Largest X >= 0 with X² B² <= (B² - Y²) A², in unsigned integers of type
// Wide, which must hold A² B²; the square root only guesses it.
template <class Wide, class Real>
int64_t widest_x(const Box& box, int64_t y) {
    const Wide a2 = static_cast<Wide>(box.a) * box.a, b2 = static_cast<Wide>(box.b) * box.b;
    const Wide limit = (b2 - static_cast<Wide>(y * y)) * a2;
    auto fits = [&](int64_t x) { return static_cast<Wide>(x) * x * b2 <= limit; };
    auto x = static_cast<int64_t>(std::sqrt(static_cast<Real>(limit)) / static_cast<Real>(box.b));
    while (x > 0 && !fits(x)) --x;
    while (fits(x + 1)) ++x;
    return x;
}

// Largest doubled offset X, with the parity of the box width, of the row at
// doubled offset Y; never less than the middle of the row. The middle row(s)
// span the whole width, so that flat boxes are touched at their sides too.
int64_t half_span(const Box& box, int64_t y) {
    const int64_t parity = (box.a - 1) & 1;  // the width's parity
    if (y >= -1 && y <= 1) return box.a - 1;
    // Disks of the fills are far below 2^16 across: 64 bits hold A² B² then.
    constexpr int64_t fits_64_bits = int64_t{1} << 16;
    int64_t x = box.a < fits_64_bits && box.b < fits_64_bits ? widest_x<uint64_t, double>(box, y)
                                                              : widest_x<uint128, long double>(box, y);
    if ((x & 1) != parity) --x;
    return std::max(x, parity);
}

// Pixel column of the doubled offset X from the centre.
int column(const Box& box, int64_t x) {
    return static_cast<int>((static_cast<int64_t>(box.left) + box.right + x) / 2);
}

void draw_row(const Box& box, int y, Fill fill) {
    const int64_t dy = 2 * static_cast<int64_t>(y) - box.top - box.bottom;
    const int64_t x = half_span(box, dy);
    if (fill == Fill::interior) {
        fill_span(y, column(box, -x), column(box, x));
        return;
    }
    // The outline of a row reaches inwards to where the next row out ends,
    // so that consecutive rows join without gaps.
    const bool edge_row = y == box.top || y == box.bottom;
    const int64_t outer_dy = dy < 0 ? dy - 2 : dy + 2;
    const int64_t inner = edge_row ? -x : std::min(half_span(box, outer_dy) + 2, x);
    fill_span(y, column(box, -x), column(box, -inner));
    fill_span(y, column(box, inner), column(box, x));
}

}  // namespace

void ellipse(Fill fill, coord x1, coord y1, coord x2, coord y2) {
    if (!screen.pixels) return;
    Box box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), 0, 0};
    box.a = static_cast<int64_t>(box.right) - box.left + 1;
    box.b = static_cast<int64_t>(box.bottom) - box.top + 1;
    const int first = std::max(box.top, 0), last = std::min(box.bottom, screen.height_px - 1);
    for (int y = first; y <= last; ++y) draw_row(box, y, fill);
}

}  // namespace gfx
