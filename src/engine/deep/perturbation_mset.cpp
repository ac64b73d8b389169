// One pixel of a deep MSet figure: the escape stage and the interior stage
// of the double engine (mset_point.cpp, mset_interior.cpp), with z written
// as Z_m + e, Z the reference orbit of 0 for the centre c0 and e the
// difference, and c as c0 + dc.
#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/deep/bilinear_steps.h"
#include "engine/deep/deep_window.h"
#include "engine/deep/perturbation.h"
#include "engine/deep/perturbation_step.h"
#include "engine/figure/figure_state.h"
#include "engine/numbers/wide_complex.h"
#include "engine/points/point_colour.h"

using complex = std::complex<double>;

namespace {

// A point of the orbit: reference step m plus the difference e.
struct Perturbed {
    int m = 0;
    complex e;
    complex z() const { return {deep.centre.re[m] + e.real(), deep.centre.im[m] + e.imag()}; }
    // One step of z^2 + c: e <- (2 Z_m + e) e + dc.
    void step(complex dc) {
        const complex reference(deep.centre.re[m], deep.centre.im[m]);
        e = (2.0 * reference + e) * e + dc;
        ++m;
    }
    void rebase_if_needed() {
        const complex full = z();
        if (m == deep.centre.last() || std::norm(full) < std::norm(e)) {
            e = full;
            m = 0;
        }
    }
};

complex pixel_offset(int col, int row) {
    return {deep.offset_re_px(col), deep.offset_im_px(row)};
}

void set_interior_colour(int period_colour) {
    set_point_colour(fig.color == 6 ? period_colour : colour_interior);
}

// The cycle search of the interior stage, with the distance from r0 taken
// as (Z_m - Z_m0) + (e - e0): exact when the reference returns to the same
// double, as it does when the centre lies in the same component.
int find_cycle(const Perturbed& r0, complex dc) {
    Perturbed w = r0;
    complex a = 1.0;
    PowerOfTwo to_scaled;  // 2^-scale_exp
    to_scaled.set(-deep.scale_exp);
    int i = 0;
    for (; i <= fig.maxperiod; ++i) {
        a = 2.0 * w.z() * a;
        w.step(dc);
        const complex gap(deep.centre.re[w.m] - deep.centre.re[r0.m] + (w.e.real() - r0.e.real()),
                          deep.centre.im[w.m] - deep.centre.im[r0.m] + (w.e.imag() - r0.e.imag()));
        if (std::norm(gap) > 10.0) return -(i + 3);
        const complex gap_px(to_scaled.times(gap.real()) / deep.dx_scaled,
                             to_scaled.times(gap.imag()) / deep.dx_scaled);
        const double gap_px2 = std::norm(gap_px);
        if (gap_px2 < deep.period_tol_px * deep.period_tol_px) break;
        if (std::norm(a) < 0.95 && gap_px2 < 1.0) break;
        w.rebase_if_needed();
    }
    return i < fig.maxperiod ? i + 1 : -(i + 3);
}

int evaluate_interior(const Perturbed& r0, complex dc) {
    const int period = find_cycle(r0, dc);
    if (period < 0) {
        if (-period - 3 < fig.maxperiod) count_unsettled_point();  // far from any cycle, not a long period
        set_interior_colour(-period);
        return 0;
    }
    // As in the double engine, with b and f (derivatives with respect to c)
    // times dx.
    Perturbed w = r0;
    complex a = 1.0, b = 0.0, d = 0.0, f = 0.0;
    for (int k = 0; k < period; ++k) {
        const complex z = w.z();
        f = 2.0 * (z * f + a * b);
        d = 2.0 * (z * d + a * a);
        a = 2.0 * z * a;
        b = 2.0 * z * b + deep.dx_px;
        w.step(dc);
        w.rebase_if_needed();
    }
    const double gap = 1.0 - std::norm(a);
    if (gap < 0.0) {
        set_point_colour(colour_interior);
        return 0;
    }
    set_interior_colour(period + 2);
    return radius_of(gap / std::abs(f + d * b / (1.0 - a)) / 4.0);
}

// One step of z^2 + c for the difference e (er, ei) from reference point
// Z_m and the derivative times dx (dr, di): dz <- 2 z dz + dx with z = Z_m
// + e of before the step, e <- (2 Z_m + e) e + dc. e, dc and dx may be
// scaled alike; (e_re, e_im) is e as it is.
inline void step_difference(double zr, double zi, double e_re, double e_im, double& er,
                            double& ei, double& dr, double& di, double dcr, double dci,
                            double dx) {
    const double x = zr + e_re, y = zi + e_im;
    const double t = 2.0 * (x * dr - y * di) + dx;
    di = 2.0 * (x * di + y * dr);
    dr = t;
    const double ar = 2.0 * zr + e_re, ai = 2.0 * zi + e_im;
    const double u = ar * er - ai * ei + dcr;
    ei = ar * ei + ai * er + dci;
    er = u;
}

// Where an escape stage stands: step n, reference step m, the difference e
// and the derivative dz/dc times dx, and whether they are too small for the
// plain steps.
struct EscapeState {
    int n = 0, m = 0;
    bool small = false;
    WideComplex e, d;
};

// The result of a stage that hands the pixel on to another.
constexpr int handed_on = -1;

// Below the double range (windows deeper than about 1e-290) the difference
// and the derivative start as numbers too small for a double, and wherever
// the orbit passes next to 0 later on, the difference (rebased there, z
// itself) is again too small: its square and dc, which doubles no longer
// hold, decide where the orbit goes. In these stretches e and the
// derivative step with an exponent of their own until both have grown
// above 2^-400; then the plain steps go on. An orbit still this close to
// the reference after maxiter steps is interior, without a disk.
using wide::linear_above;
using wide::wide_below;
using wide::wide_below_exp;

// The same steps with e and the derivative as doubles divided by
// 2^scale_exp (much faster than wide numbers), for windows whose scale
// lets doubles hold them up to 2^-400, and differences so held.
constexpr int lowest_scaled_exp = -1400;
constexpr double scaled_limit = 0x1p1000;
bool scaled_steps_hold(const EscapeState& state) {
    const int top = 990 + deep.scale_exp;  // log2 of the largest value held, with room to spare
    return deep.scale_exp >= lowest_scaled_exp && state.e.log2_bound() < top && state.d.log2_bound() < top;
}

// A run of steps skipped where a bilinear map holds, for e and the
// derivative over 2^scale; false (nothing changed) where none does or the
// run would take them out of the scaled doubles.
bool skip_scaled(int& m, int& n, double& er, double& ei, double& dr, double& di, double dcr,
                 double dci) {
    const PowerOfTwo unscale = deep.scale;
    const double e_re = unscale.times(er), e_im = unscale.times(ei);
    const double e2 = e_re * e_re + e_im * e_im;  // below 2^-1000 where it underflows
    const double limit = std::sqrt(deep.deriv_limit2_px);
    double d_size = -1.0;
    const auto holds = [&](const BilinearStep& s) {
        if (!(e2 < s.r2)) return false;
        if (d_size < 0.0) d_size = std::hypot(dr, di);
        return unscale.times(s.a_most * d_size + s.b_most * deep.dx_scaled) < limit;
    };
    const BilinearSkip skip = deep.centre.steps.find(m, deep.maxiter - n, holds);
    if (!skip.step) return false;
    const BilinearStep& s = *skip.step;
    const double u = s.ar * er - s.ai * ei + s.br * dcr - s.bi * dci;
    const double v = s.ar * ei + s.ai * er + s.br * dci + s.bi * dcr;
    const double t = s.ar * dr - s.ai * di + s.br * deep.dx_scaled;
    const double w = s.ar * di + s.ai * dr + s.bi * deep.dx_scaled;
    const double largest =
        std::max(std::max(std::fabs(u), std::fabs(v)), std::max(std::fabs(t), std::fabs(w)));
    if (!(largest <= scaled_limit)) return false;
    er = u, ei = v, dr = t, di = w;
    m += skip.length;
    n += skip.length;
    return true;
}

int scaled_steps(int col, int row, EscapeState& state) {
    const int scale = deep.scale_exp;
    const PowerOfTwo unscale = deep.scale;
    const double dcr = deep.offset_re(col), dci = deep.offset_im(row);
    const double* reference_re = deep.centre.re.data();
    const double* reference_im = deep.centre.im.data();
    const int last = deep.centre.last();
    const int scheme = fig.color == 6 ? 1 : fig.color;
    int m = state.m;
    // e and dz/dc dx, both over 2^scale, and e as it is
    double er = wide::scaled(state.e.re, state.e.exp - scale), ei = wide::scaled(state.e.im, state.e.exp - scale);
    double dr = wide::scaled(state.d.re, state.d.exp - scale), di = wide::scaled(state.d.im, state.d.exp - scale);
    double e_re = unscale.times(er), e_im = unscale.times(ei);
    for (int n = state.n; n < deep.maxiter;) {
        if (!skip_scaled(m, n, er, ei, dr, di, dcr, dci)) {
            step_difference(reference_re[m], reference_im[m], e_re, e_im, er, ei, dr, di, dcr, dci,
                            deep.dx_scaled);
            ++m;
            ++n;
        }
        e_re = unscale.times(er);
        e_im = unscale.times(ei);
        const double zr = reference_re[m] + e_re, zi = reference_im[m] + e_im;
        const double d_re = unscale.times(dr), d_im = unscale.times(di);
        const int radius =
            decide_step(zr * zr + zi * zi, zi, d_re * d_re + d_im * d_im, n - 1, scheme, true);
        if (radius >= 0) return radius;
        if (m == last) {  // rebase onto the orbit of 0: e / 2^scale becomes z / 2^scale
            er += std::ldexp(reference_re[m], -scale);
            ei += std::ldexp(reference_im[m], -scale);
            m = 0;
            e_re = unscale.times(er);
            e_im = unscale.times(ei);
        }
        const double e_size = std::max(std::fabs(e_re), std::fabs(e_im));
        const double d_size = std::max(std::fabs(d_re), std::fabs(d_im));
        if (e_size >= wide_below || d_size >= wide_below) {
            if (e_size >= wide_below && d_size >= wide_below) {
                state = {n, m, false, WideComplex::of(e_re, e_im), WideComplex::of(d_re, d_im)};
                return handed_on;
            }
            // One has grown while the other lags: wide numbers before the
            // scaled one leaves the doubles.
            if (std::max(std::fabs(er), std::fabs(ei)) > scaled_limit ||
                std::max(std::fabs(dr), std::fabs(di)) > scaled_limit) {
                state = {n, m, true, WideComplex::of(er, ei, scale), WideComplex::of(dr, di, scale)};
                return handed_on;
            }
        }
    }
    set_point_colour(colour_interior);
    return 0;
}

// The steps of such a stretch in wide numbers, for any window.
int wide_steps(int col, int row, EscapeState& state) {
    const WideComplex dc = WideComplex::of(deep.offset_re(col), deep.offset_im(row), deep.scale_exp);
    const WideComplex dx = WideComplex::of(deep.dx_scaled, 0.0, deep.scale_exp);
    const double* reference_re = deep.centre.re.data();
    const double* reference_im = deep.centre.im.data();
    const int last = deep.centre.last();
    const int scheme = fig.color == 6 ? 1 : fig.color;
    int m = state.m;
    WideComplex e = state.e, d = state.d;
    for (int n = state.n; n < deep.maxiter; ++n) {
        if (!skip_wide(deep.centre.steps, m, n, e, d, dc, dx)) {
            const double zr = reference_re[m], zi = reference_im[m];
            if (std::fabs(zr) + std::fabs(zi) >= linear_above && !e.reaches(wide_below_exp)) {
                // e far below Z_m: z is Z_m, and e^2 counts for nothing.
                d = d.times(2.0 * zr, 2.0 * zi) + dx;
                e = e.times(2.0 * zr, 2.0 * zi) + dc;
            } else {
                const WideComplex reference = WideComplex::of(zr, zi);
                d = (reference + e).doubled() * d + dx;  // dz <- 2 z dz + dx
                e = (reference.doubled() + e) * e + dc;  // e <- (2 Z_m + e) e + dc
            }
            ++m;
        }
        const WideComplex z = WideComplex::of(reference_re[m], reference_im[m]) + e;
        const double x = z.real(), y = z.imag();
        const int radius = decide_step(x * x + y * y, y, d.norm(), n, scheme, true);
        if (radius >= 0) return radius;
        if (m == last || smaller(z, e)) {  // rebase onto the orbit of 0
            e = z;
            m = 0;
        }
        if (e.reaches(wide_below_exp) && d.reaches(wide_below_exp)) {
            state = {n + 1, m, false, e, d};
            return handed_on;
        }
    }
    set_point_colour(colour_interior);
    return 0;
}

// The steps of the escape stage from `state` on, and the interior stage;
// below the double range, a pass next to 0 hands the pixel back to the
// steps of small differences. Runs of steps along which e stays far below
// the reference are skipped by the reference's bilinear maps.
int plain_steps(int col, int row, EscapeState& state) {
    const complex dc = pixel_offset(col, row);
    const double dcr = dc.real(), dci = dc.imag(), dx = deep.dx_px;
    const double* reference_re = deep.centre.re.data();
    const double* reference_im = deep.centre.im.data();
    const BilinearSteps& skips = deep.centre.steps;
    const double dx_size = std::fabs(dx), limit2 = deep.deriv_limit2_px;
    const int last = deep.centre.last();
    const int maxiter = deep.maxiter;
    const int scheme = fig.color == 6 ? 1 : fig.color;  // scheme 6 paints the outside as 1
    const bool below_doubles = deep.scale_exp != 0;
    int m = state.m;
    double er = state.e.real(), ei = state.e.imag();  // the difference e
    double dr = state.d.real(), di = state.d.imag();  // dz/dc times dx
    for (int n = state.n; n < maxiter;) {
        const double e2 = er * er + ei * ei;
        const BilinearSkip skip =
            skips.find(m, maxiter - n, e2, dr * dr + di * di, dx_size, limit2);
        if (skip.step) {
            // e <- A e + B dc, dz <- A dz + B dx.
            const BilinearStep& s = *skip.step;
            const double u = s.ar * er - s.ai * ei + s.br * dcr - s.bi * dci;
            ei = s.ar * ei + s.ai * er + s.br * dci + s.bi * dcr;
            er = u;
            const double t = s.ar * dr - s.ai * di + s.br * dx;
            di = s.ar * di + s.ai * dr + s.bi * dx;
            dr = t;
            m += skip.length;
            n += skip.length;
        } else {
            step_difference(reference_re[m], reference_im[m], er, ei, er, ei, dr, di, dcr, dci, dx);
            ++m;
            ++n;
        }
        const double x = reference_re[m] + er, y = reference_im[m] + ei;  // z = Z_m + e
        const double e = x * x + y * y;
        const int radius = decide_step(e, y, dr * dr + di * di, n - 1, scheme, true);
        if (radius >= 0) return radius;
        if (m == last || e < er * er + ei * ei) {  // rebase onto the orbit of 0
            er = x;
            ei = y;
            m = 0;
            if (below_doubles && std::fabs(er) < wide_below && std::fabs(ei) < wide_below) {
                state = {n, m, true, WideComplex::of(er, ei), WideComplex::of(dr, di)};
                return handed_on;
            }
        }
    }
    Perturbed settled;
    settled.m = m;
    settled.e = complex(er, ei);
    return evaluate_interior(settled, dc);
}

}  // namespace

int evaluate_mset_point_deep(int col, int row) {
    EscapeState state;
    state.small = deep.scale_exp != 0;  // e and dz start at 0
    for (;;) {
        const int radius = !state.small                 ? plain_steps(col, row, state)
                           : scaled_steps_hold(state) ? scaled_steps(col, row, state)
                                                      : wide_steps(col, row, state);
        if (radius != handed_on) return radius;
    }
}
