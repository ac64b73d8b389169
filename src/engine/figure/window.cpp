// The window of the plane shown on the screen, the shifts that put a pixel
// row (and column) exactly on the axes, and the constants derived from the
// pixel size.
#include <cmath>

#include "engine/figure/figure_state.h"
#include "engine/figure/window_shift.h"

void set_window_from_center() {
    fig.ymin = fig.y_center - fig.height / 2.0;
    fig.ymax = fig.y_center + fig.height / 2.0;
    const double width = aspect_ratio * fig.height;
    fig.xmin = fig.x_center - width / 2.0;
    fig.xmax = fig.x_center + width / 2.0;
    fig.dy = fig.height / fig.maxy;
    fig.dx = width / fig.maxx;
}

void set_provisional_dx() { fig.dx = aspect_ratio * fig.height / fig.maxx; }

void prepare_figure_constants() {
    fig.dx2 = fig.dx * fig.dx;
    fig.four_dx = 4.0 * fig.dx;
    // An orbit that escaped with |z| = 538.5 (the escape bound plus 3) and
    // has this derivative lies exactly `thickness` pixels from the set.
    const double e = escape_bound + 3.0;
    const double limit = 2.0 * e * std::log(e);
    const double ratio = limit / (fig.four_dx * fig.thickness);
    fig.deriv_limit2 = ratio * ratio;
    const double tolerance = fig.height * 5e-06;
    fig.period_tol2 = tolerance * tolerance;
}

// Half a pixel plus a little, so that a row lying exactly half a pixel off
// the axis still qualifies despite rounding.
static constexpr double axis_tolerance = 0.50001;

int shift_to_real_axis() {
    if (!(fig.ymin < 0.0 && 0.0 < fig.ymax)) return -1;
    for (int row = 0; row <= fig.maxy; ++row) {
        const double y = fig.ymax - row * fig.dy;
        if (std::fabs(y) <= axis_tolerance * fig.dy) {
            fig.ymax -= y;
            fig.ymin -= y;
            return row;
        }
    }
    return -1;
}

int shift_to_imaginary_axis() {
    if (!(fig.xmin < 0.0 && 0.0 < fig.xmax)) return -1;
    for (int col = 0; col <= fig.maxx; ++col) {
        const double x = fig.xmin + col * fig.dx;
        if (std::fabs(x) <= axis_tolerance * fig.dx) {
            fig.xmax -= x;
            fig.xmin -= x;
            return col;
        }
    }
    return -1;
}
