// One pixel of a deep JSet figure: the double engine's evaluation
// (jset_point.cpp) with z written as Z_m + e. The orbit starts as a
// difference from the orbit of the window's centre; a rebase moves it onto
// the orbit of 0 (the critical orbit) of the same c.
#include <cmath>

#include "engine/deep/bilinear_steps.h"
#include "engine/deep/deep_window.h"
#include "engine/deep/perturbation.h"
#include "engine/deep/perturbation_step.h"
#include "engine/figure/figure_state.h"
#include "engine/points/point_colour.h"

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

// A difference 2^60 times smaller than its reference point lies below the
// last digit of z. Reference points other than 0 are at least 2^-1000
// (deep_window.cpp ends an orbit at a smaller one).
constexpr int negligible_ratio_exp = 60;

// Point m of the orbit, exact also at its end.
WideComplex reference_point(const ReferenceOrbit& reference, int m) {
    if (m == reference.last()) return reference.end;
    return WideComplex::of(reference.re[m], reference.im[m]);
}

// In windows whose spacing lies below 2^lowest_plain_jset_exp the difference
// and the derivative are followed as wide numbers until both have grown to
// that size: an orbit that passes the critical point squares its
// difference, which may leave even the double range. Rebases as the plain
// steps do, onto the critical orbit, which starts exactly at 0. Returns
// the radius when the pixel was decided here, else -1 with `state` for the
// plain steps. An orbit still that close to its reference after maxiter
// steps is interior.
int wide_steps(int col, int row, JsetState& state) {
    const ReferenceOrbit* reference = &deep.centre;
    int m = 0;
    WideComplex e = WideComplex::of(deep.offset_re(col), deep.offset_im(row), deep.scale_exp);
    WideComplex d = WideComplex::of(deep.dx_scaled, 0.0, deep.scale_exp);  // dz/dz0 times dx
    WideComplex z;  // Z_m + e
    double x = 0.0, y = 0.0;  // z as doubles
    // Whether e is too small to count beside Z_m: z is then Z_m, and e and
    // the derivative grow by 2 Z_m (most steps, and much the fastest).
    bool linear = false;
    const auto locate = [&] {
        x = reference->re[m];
        y = reference->im[m];
        const double larger = std::fabs(x) > std::fabs(y) ? std::fabs(x) : std::fabs(y);
        linear = m < reference->last() && larger != 0.0 &&
                 e.log2_bound() + negligible_ratio_exp <= wide::exponent_of(larger);
        if (linear) return;
        z = reference_point(*reference, m) + e;
        x = z.real();
        y = z.imag();
    };
    const auto rebase_if_needed = [&] {
        if (linear || !(m == reference->last() || smaller(z, e))) return;
        reference = &deep.critical;
        e = z;
        m = 0;
        locate();
    };
    locate();
    bool near_critical = x * x + y * y < near_critical2;
    rebase_if_needed();
    const WideComplex none;  // a JSet's steps add no offset
    for (int n = 0; n < deep.maxiter; ++n) {
        if (const BilinearStep* run = skip_wide(reference->steps, m, n, e, d, none, none)) {
            if (run->closest2 < near_critical2) near_critical = true;
        } else {
            if (linear) {
                d = d.times(2.0 * x, 2.0 * y);
                e = e.times(2.0 * x, 2.0 * y);
            } else {
                d = (z * d).doubled();
                e = (reference_point(*reference, m).doubled() + e) * e;  // (2 Z_m + e) e
            }
            ++m;
        }
        locate();
        const double e2 = x * x + y * y;
        if (e2 < near_critical2) near_critical = true;
        const int radius = decide_step(e2, y, d.norm(), n, fig.color, !near_critical);
        if (radius >= 0) return radius;
        rebase_if_needed();
        if (e.reaches(lowest_plain_jset_exp) && d.reaches(lowest_plain_jset_exp)) {
            state = {n + 1, m, reference, e.real(), e.imag(), d.real(), d.imag(), near_critical};
            return -1;
        }
    }
    set_point_colour(colour_interior);
    return 0;
}

// The steps from `state` on; runs of steps along which e stays far below
// the reference are skipped by the reference's bilinear maps.
int plain_steps(JsetState state) {
    const ReferenceOrbit* reference = state.reference;
    double er = state.er, ei = state.ei;  // the difference e
    int m = state.m;
    double x = reference->re[m] + er, y = reference->im[m] + ei;
    const int maxiter = deep.maxiter;
    const double limit2 = deep.deriv_limit2_px;
    double dr = state.dr, di = state.di;  // dz/dz0 times dx
    bool near_critical = state.near_critical;
    for (int n = state.n; n < maxiter;) {
        const BilinearSkip skip = reference->steps.find(m, maxiter - n, er * er + ei * ei,
                                                        dr * dr + di * di, 0.0, limit2);
        if (skip.step) {
            // e <- A e, dz <- A dz.
            const BilinearStep& s = *skip.step;
            const double u = s.ar * er - s.ai * ei;
            ei = s.ar * ei + s.ai * er;
            er = u;
            const double t = s.ar * dr - s.ai * di;
            di = s.ar * di + s.ai * dr;
            dr = t;
            if (s.closest2 < near_critical2) near_critical = true;
            m += skip.length;
            n += skip.length;
        } else {
            const double t = 2.0 * (x * dr - y * di);
            di = 2.0 * (x * di + y * dr);
            dr = t;
            // e <- (2 Z_m + e) e.
            const double ar = 2.0 * reference->re[m] + er, ai = 2.0 * reference->im[m] + ei;
            const double u = ar * er - ai * ei;
            ei = ar * ei + ai * er;
            er = u;
            ++m;
            ++n;
        }
        x = reference->re[m] + er;
        y = reference->im[m] + ei;
        const double e = x * x + y * y;
        if (e < near_critical2) near_critical = true;
        const int radius = decide_step(e, y, dr * dr + di * di, n - 1, fig.color, !near_critical);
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
        const int radius = wide_steps(col, row, state);
        if (radius >= 0) return radius;
        return plain_steps(state);
    }
    state.er = deep.offset_re_px(col);
    state.ei = deep.offset_im_px(row);
    state.dr = deep.dx_px;
    const double x = deep.centre.re[0] + state.er, y = deep.centre.im[0] + state.ei;
    state.near_critical = x * x + y * y < near_critical2;
    return plain_steps(state);
}
