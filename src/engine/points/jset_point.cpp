// One pixel of a JSet figure: the orbit of the pixel's point z0 under
// z^2 + c for the figure's constant c, with the derivative with respect to
// z0. An escaping orbit gives an exterior distance estimate; one that stays
// is interior, painted pixel by pixel.
#include <cmath>

#include "engine/figure/figure_state.h"
#include "engine/points/jset.h"
#include "engine/points/point_colour.h"

// Within 0.1 of the critical point 0 the derivative says little about the
// distance, so such orbits get no disk.
static constexpr double near_critical2 = 0.01;

int evaluate_jset_point(int col, int row) {
    double x = fig.xmin + col * fig.dx;
    double y = fig.ymax - row * fig.dy;
    const double cr = fig.c_real, ci = fig.c_imag;
    const double deriv_limit2 = fig.deriv_limit2;
    const int maxiter = fig.maxiter;
    double dr = 1.0, di = 0.0;  // dz
    bool near_critical = x * x + y * y < near_critical2;
    for (int n = 0; n < maxiter; ++n) {
        // dz <- 2 z dz from the z of before the step.
        const double t = 2.0 * (x * dr - y * di);
        di = 2.0 * (x * di + y * dr);
        dr = t;
        const double xr = (x + y) * (x - y) + cr;
        y = 2.0 * x * y + ci;
        x = xr;
        const double dz2 = dr * dr + di * di;
        if (dz2 > deriv_limit2) {
            set_point_colour(colour_boundary);
            return 0;
        }
        const double e = x * x + y * y;
        if (e < near_critical2) near_critical = true;
        if (e >= escape_bound) {
            const double log_e = std::log(e);
            const double p = std::sqrt(e / dz2 * (log_e * log_e)) / fig.four_dx;
            return colour_escaped_point(fig.color, p, n, y, !near_critical);
        }
    }
    set_point_colour(colour_interior);
    return 0;
}
