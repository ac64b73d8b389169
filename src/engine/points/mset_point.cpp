// One pixel of an MSet figure: the orbit of 0 under z^2 + c for the pixel's
// point c, with the derivative with respect to c. An escaping orbit gives an
// exterior distance estimate; one that stays gives an interior one from the
// cycle it settled on. mset_lanes.cpp runs the same loop for several points
// at once.
#include <cmath>

#include "engine/figure/figure_state.h"
#include "engine/points/mset.h"
#include "engine/points/mset_interior.h"
#include "engine/points/mset_stages.h"
#include "engine/points/point_colour.h"

int colour_escaped_mset_point(double e, double dz2, int n, double zi) {
    const double log_e = std::log(e);
    const double p = std::sqrt(e * (log_e * log_e) / dz2) / fig.four_dx;
    // Scheme 6 paints the complement like scheme 1.
    return colour_escaped_point(fig.color == 6 ? 1 : fig.color, p, n, zi, true);
}

int evaluate_mset_point(int col, int row) {
    const double cr = fig.xmin + col * fig.dx;
    const double ci = fig.ymax - row * fig.dy;
    const double deriv_limit2 = fig.deriv_limit2;
    const int maxiter = fig.maxiter;
    double x = 0.0, y = 0.0, x2 = 0.0, y2 = 0.0;  // z and its squared parts
    double dr = 0.0, di = 0.0;                      // dz
    for (int n = 0; n < maxiter; ++n) {
        // dz <- 2 z dz + 1 from the z of before the step.
        const double t = 2.0 * (x * dr - y * di) + 1.0;
        di = 2.0 * (x * di + y * dr);
        dr = t;
        // z <- z^2 + c, the real part from the squares of the last test.
        y = 2.0 * x * y + ci;
        x = x2 - y2 + cr;
        x2 = x * x;
        y2 = y * y;
        const double dz2 = dr * dr + di * di;
        if (dz2 > deriv_limit2) {
            set_point_colour(colour_boundary);
            return 0;
        }
        const double e = x2 + y2;
        if (e >= escape_bound) return colour_escaped_mset_point(e, dz2, n, y);
    }
    return evaluate_mset_interior(x, y, cr, ci);
}
