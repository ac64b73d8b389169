// The end of one step of the deep evaluations: the tests that decide a
// pixel, as the double engines make them.
#pragma once

#include <cmath>

#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
#include "engine/points/point_colour.h"

// e = |z|^2 and y = Im z after step n, dz2 = |dz|^2 of the derivative times
// dx. Boundary when the derivative passed its limit; escaped when e reached
// the bound, then coloured by `scheme` from its pixel distance. Returns the
// radius when the pixel is decided, else -1.
inline int decide_step(double e, double y, double dz2, int n, int scheme, bool disk_allowed) {
    if (dz2 > deep.deriv_limit2_px) {
        set_point_colour(colour_boundary);
        return 0;
    }
    if (e < escape_bound) return -1;
    const double log_e = std::log(e);
    const double p = std::sqrt(e * (log_e * log_e) / dz2) / 4.0;
    return colour_escaped_point(scheme, p, n, y, disk_allowed);
}
