// Period searches: follow an orbit of z^2 + c for a long, fixed number of
// steps so that it settles on its cycle, then count the steps until it comes
// back within period_tol2 of where it was.
#include <cstdint>

#include "engine/figure/figure_state.h"
#include "engine/points/period.h"

namespace {

constexpr int settling_steps = 10000;
constexpr int longest_period = 1000;
constexpr double wander2 = 10.0;  // squared distance at which the search gives up

enum Search { left_too_far = -3, no_return = -4 };

// Steps of z^2 + c from the settled point (zr, zi) until the orbit returns
// to it: the period 1..1000, or a Search code.
int search_cycle(double zr, double zi, double cr, double ci) {
    double x = zr, y = zi;
    int i = 0;
    for (; i <= longest_period; ++i) {
        const double t = x * x - y * y + cr;
        y = 2.0 * x * y + ci;
        x = t;
        const double d2 = (x - zr) * (x - zr) + (y - zi) * (y - zi);
        if (d2 > wander2) return left_too_far;
        if (d2 < fig.period_tol2) break;
    }
    return i < longest_period ? i + 1 : no_return;
}

}  // namespace

int find_c_period(double zr, double zi) {
    const double cr = fig.c_real, ci = fig.c_imag;
    double x = zr, y = zi, dr = 1.0, di = 0.0;
    for (int n = 0; n < settling_steps; ++n) {
        const double t = 2.0 * (x * dr - y * di);
        di = 2.0 * (x * di + y * dr);
        dr = t;
        const double u = x * x - y * y + cr;
        y = 2.0 * x * y + ci;
        x = u;
        if (dr * dr + di * di > fig.deriv_limit2) return -1;
        if (x * x + y * y >= escape_bound) return -2;
    }
    return search_cycle(x, y, cr, ci);
}

int find_mset_period(int col, int row) {
    const double cr = fig.xmin + static_cast<int16_t>(col) * fig.dx;
    const double ci = fig.ymax - static_cast<int16_t>(row) * fig.dy;
    double x = 0.0, y = 0.0, dr = 0.0, di = 0.0;
    for (int n = 0; n < settling_steps; ++n) {
        const double t = 2.0 * (x * dr - y * di) + 1.0;
        di = 2.0 * (x * di + y * dr);
        dr = t;
        const double u = x * x - y * y + cr;
        y = 2.0 * x * y + ci;
        x = u;
        if (dr * dr + di * di > fig.deriv_limit2 || x * x + y * y >= escape_bound) return -1;
    }
    const int period = search_cycle(x, y, cr, ci);
    return period > 0 ? period : 0;
}
