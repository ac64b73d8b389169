// One pixel of a deep JSet figure: the double engine's evaluation
// (jset_point.cpp) with z written as Z_m + e. The orbit starts as a
// difference from the orbit of the window's centre; a rebase moves it onto
// the orbit of 0 (the critical orbit) of the same c.
#include <cmath>

#include "engine/deep_window.h"
#include "engine/figure_state.h"
#include "engine/perturbation.h"
#include "engine/perturbation_step.h"
#include "engine/point_colour.h"

static constexpr double near_critical2 = 0.01;

namespace {

// Where the orbit stands: step n, the reference and its step m, the
// difference e, dz/dz0 times dx, and whether it came near 0.
struct JsetState {
    int n = 0, m = 0;
    const ReferenceOrbit* reference = &deep.centre;
    double er = 0.0, ei = 0.0, dr = 0.0, di = 0.0;
    bool near_critical = false;
};

// Below the double range the difference and the derivative are kept
// divided by 2^scale_exp until both have grown into the range (as in the
// MSet engine). Returns the radius when the pixel was decided here, else -1
// with `state` for the plain steps.
int tiny_steps(int col, int row, JsetState& state) {
    const int scale = deep.scale_exp;
    const ReferenceOrbit* reference = &deep.centre;
    double er = (col - deep.half_cols) * deep.dx_scaled;  // e and dz/dz0 dx over 2^scale
    double ei = (deep.half_rows - row) * deep.dy_scaled;
    double dr = deep.dx_scaled, di = 0.0;
    int m = 0;
    constexpr double in_range = 1e-290;
    double x = reference->re[0] + deep.scale.times(er), y = reference->im[0] + deep.scale.times(ei);
    bool near_critical = x * x + y * y < near_critical2;
    for (int n = 0; n < deep.maxiter; ++n) {
        const double t = 2.0 * (x * dr - y * di);
        di = 2.0 * (x * di + y * dr);
        dr = t;
        const double ar = 2.0 * reference->re[m] + deep.scale.times(er);
        const double ai = 2.0 * reference->im[m] + deep.scale.times(ei);
        const double u = ar * er - ai * ei;
        ei = ar * ei + ai * er;
        er = u;
        ++m;
        const double e_re = deep.scale.times(er), e_im = deep.scale.times(ei);
        x = reference->re[m] + e_re;
        y = reference->im[m] + e_im;
        const double d_re = deep.scale.times(dr), d_im = deep.scale.times(di);
        const double e = x * x + y * y;
        if (e < near_critical2) near_critical = true;
        const int radius = decide_step(e, y, d_re * d_re + d_im * d_im, n, fig.color, !near_critical);
        if (radius >= 0) return radius;
        if (m == reference->last()) {  // onto the critical orbit: e / 2^scale becomes z / 2^scale
            er += std::ldexp(reference->re[m], -scale);
            ei += std::ldexp(reference->im[m], -scale);
            reference = &deep.critical;
            m = 0;
        }
        if (std::fabs(e_re) + std::fabs(e_im) > in_range &&
            std::fabs(d_re) + std::fabs(d_im) > in_range) {
            state = {n + 1, m, reference, deep.scale.times(er), deep.scale.times(ei), d_re, d_im,
                     near_critical};
            return -1;
        }
    }
    set_point_colour(colour_interior);
    return 0;
}

// The steps from `state` on.
int plain_steps(JsetState state) {
    const ReferenceOrbit* reference = state.reference;
    double er = state.er, ei = state.ei;  // the difference e
    int m = state.m;
    double x = reference->re[m] + er, y = reference->im[m] + ei;
    const int maxiter = deep.maxiter;
    double dr = state.dr, di = state.di;  // dz/dz0 times dx
    bool near_critical = state.near_critical;
    for (int n = state.n; n < maxiter; ++n) {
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
        const double e = x * x + y * y;
        if (e < near_critical2) near_critical = true;
        const int radius = decide_step(e, y, dr * dr + di * di, n, fig.color, !near_critical);
        if (radius >= 0) return radius;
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

}  // namespace

int evaluate_jset_point_deep(int col, int row) {
    JsetState state;
    if (deep.scale_exp != 0) {
        const int radius = tiny_steps(col, row, state);
        if (radius >= 0) return radius;
        return plain_steps(state);
    }
    state.er = (col - deep.half_cols) * deep.dx_px;
    state.ei = (deep.half_rows - row) * deep.dy_px;
    state.dr = deep.dx_px;
    const double x = deep.centre.re[0] + state.er, y = deep.centre.im[0] + state.ei;
    state.near_critical = x * x + y * y < near_critical2;
    return plain_steps(state);
}
