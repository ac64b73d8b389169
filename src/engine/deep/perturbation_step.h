// The end of one step of the deep evaluations: the tests that decide a
// pixel, as the double engines make them.
#pragma once

#include <cmath>

#include "engine/deep/bilinear_steps.h"
#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
#include "engine/numbers/wide_complex.h"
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

// A run of steps from reference step m, step n, skipped by the longest of
// `steps`' maps that holds for e and the derivative as wide numbers (dc
// and dx 0 for a JSet): m and n moved to the run's last step, which the
// caller then decides as any step. The map taken, or none (nothing
// changed).
inline const BilinearStep* skip_wide(const BilinearSteps& steps, int& m, int& n, WideComplex& e,
                                     WideComplex& d, const WideComplex& dc, const WideComplex& dx) {
    // Below the normal doubles |e|^2 is 0, which every radius exceeds.
    const double e2 = e.norm();
    const double limit = std::sqrt(deep.deriv_limit2_px);
    const double dx_size = std::sqrt(dx.norm());
    double d_size = -1.0;
    const auto holds = [&](const BilinearStep& s) {
        if (!(e2 < s.r2)) return false;
        if (d_size < 0.0) d_size = std::sqrt(d.norm());
        return s.a_most * d_size + s.b_most * dx_size < limit;
    };
    const BilinearSkip skip = steps.find(m, deep.maxiter - n, holds);
    if (!skip.step) return nullptr;
    const BilinearStep& s = *skip.step;
    e = e.times(s.ar, s.ai) + dc.times(s.br, s.bi);
    d = d.times(s.ar, s.ai) + dx.times(s.br, s.bi);
    m += skip.length;
    n += skip.length - 1;
    return skip.step;
}
