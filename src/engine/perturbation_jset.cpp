// One pixel of a deep JSet figure: the double engine's evaluation
// (jset_point.cpp) with z written as Z_m + e. The orbit starts as a
// difference from the orbit of the window's centre; a rebase moves it onto
// the orbit of 0 (the critical orbit) of the same c.
#include <cmath>

#include "engine/deep_window.h"
#include "engine/figure_state.h"
#include "engine/perturbation.h"
#include "engine/point_colour.h"

static constexpr double near_critical2 = 0.01;

int evaluate_jset_point_deep(int col, int row) {
    const double dx = deep.dx_px;
    const ReferenceOrbit* reference = &deep.centre;
    double er = (col - deep.half_cols) * dx;  // the difference e
    double ei = (deep.half_rows - row) * deep.dy_px;
    int m = 0;
    double x = reference->re[0] + er, y = reference->im[0] + ei;
    const double deriv_limit2 = deep.deriv_limit2_px;
    const int maxiter = deep.maxiter;
    double dr = dx, di = 0.0;  // dz/dz0 times dx
    bool near_critical = x * x + y * y < near_critical2;
    for (int n = 0; n < maxiter; ++n) {
        const double t = 2.0 * (x * dr - y * di);
        di = 2.0 * (x * di + y * dr);
        dr = t;
        // e <- (2 Z_m + e) e.
        const double ar = 2.0 * reference->re[m] + er, ai = 2.0 * reference->im[m] + ei;
        const double u = ar * er - ai * ei;
        ei = ar * ei + ai * er;
        er = u;
        ++m;
        x = reference->re[m] + er;
        y = reference->im[m] + ei;
        const double dz2 = dr * dr + di * di;
        if (dz2 > deriv_limit2) {
            set_point_colour(colour_boundary);
            return 0;
        }
        const double e = x * x + y * y;
        if (e < near_critical2) near_critical = true;
        if (e >= escape_bound) {
            const double log_e = std::log(e);
            const double p = std::sqrt(e / dz2 * (log_e * log_e)) / 4.0;
            return colour_escaped_point(fig.color, p, n, y, !near_critical);
        }
        if (m == reference->last() || e < er * er + ei * ei) {
            reference = &deep.critical;
            er = x;
            ei = y;
            m = 0;
        }
    }
    set_point_colour(colour_interior);
    return 0;
}
