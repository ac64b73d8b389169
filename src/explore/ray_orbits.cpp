// The escape loops of the Newton solves of rays over deep figures. By
// perturbation, with z = Z_m + e, Z the reference, each step is e <- (2 Z_m + e) e + dc
// (dc = 0 for a JSet), exact algebra in which only e is rounded. Where e or
// 2 Z_m + e is small (offsets below the double range, or an orbit passing
// next to 0, where e^2 + dc decides where it goes) the step runs in wide
// numbers, with an exponent of their own.
#include "explore/ray_orbits.h"

#include <cmath>

#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "engine/numbers/wide_complex.h"
#include "explore/rays.h"

namespace {

// A difference or a factor below wide::wide_below steps in wide numbers;
// above it an offset too small for a double is far below the rounding of e.
using wide::linear_above;
using wide::wide_below;
using wide::wide_below_exp;
// |z|^2 beyond which an orbit escapes in a few steps.
constexpr double far_out = 1e4;
// Reference steps added at least when an orbit grows.
constexpr size_t least_growth = 1024;
// The maps of one reference take at most this many bytes: some 130000
// steps with every run, longer orbits without their shortest runs.
constexpr size_t maps_budget = size_t{16} << 20;

double larger_part(double re, double im) { return std::max(std::fabs(re), std::fabs(im)); }

}  // namespace

RayOrbits::RayOrbits(bool mset, const BigReal& x, const BigReal& y, long bits, bool escapes)
    : mset_(mset), escapes_(escapes), skipping_(bilinear_steps_wanted()), cr_(bits), ci_(bits), centre_(bits),
      critical_(bits), direct_(deep.bits) {
    if (mset_) {
        mpfr_set(cr_.get(), x.get(), MPFR_RNDN);
        mpfr_set(ci_.get(), y.get(), MPFR_RNDN);
        centre_.z.x.set(0.0);
        centre_.z.y.set(0.0);
    } else {
        exact_field_value(ExactField::c_real, cr_);
        exact_field_value(ExactField::c_imag, ci_);
        mpfr_set(centre_.z.x.get(), x.get(), MPFR_RNDN);
        mpfr_set(centre_.z.y.get(), y.get(), MPFR_RNDN);
        critical_.z.x.set(0.0);
        critical_.z.y.set(0.0);
        record(critical_);
    }
    record(centre_);
}

void RayOrbits::record(Orbit& orbit) {
    const double re = orbit.z.x.to_double(), im = orbit.z.y.to_double();
    orbit.re.push_back(re);
    orbit.im.push_back(im);
    if (re * re + im * im >= ray_escape_radius2) orbit.ended = true;
}

bool RayOrbits::has_next(Orbit& orbit, int m) {
    const size_t next = static_cast<size_t>(m) + 1;
    if (next < orbit.re.size()) return true;
    const size_t target = orbit.re.size() + std::max(least_growth, orbit.re.size());
    const size_t size = orbit.re.size();
    while (!orbit.ended && orbit.re.size() < target) {
        orbit.z.step(cr_, ci_);
        record(orbit);
    }
    // Built afresh: the orbit at least doubled, so this costs its length.
    if (orbit.re.size() > size) build_maps(orbit);
    return next < orbit.re.size();
}

void RayOrbits::build_maps(Orbit& orbit) {
    if (skipping_) orbit.steps.build(orbit.re, orbit.im, 1.0, maps_exp_, mset_, maps_budget);
}

void RayOrbits::fit_maps(int dc_exp) {
    // Maps for a larger offset hold for less: built afresh when the offsets
    // have shrunk some 2^14 times (a ray comes in), with room for offsets a
    // little larger than this one (the next Newton steps').
    constexpr int maps_band = 16, maps_room = 2;
    if (!mset_ || (dc_exp <= maps_exp_ && dc_exp > maps_exp_ - maps_band)) return;
    maps_exp_ = dc_exp + maps_room;
    build_maps(centre_);
}

bool RayOrbits::perturbed(const RayOffset& offset, int limit, DeepEscape& e) {
    Orbit* ref = &centre_;
    int m = mset_ ? 1 : 0;  // the MSet's point is z_1 = c, the centre's Z_1
    const WideComplex start = WideComplex::of(offset.re, offset.im, static_cast<int>(offset.exp));
    const WideComplex dc = mset_ ? start : WideComplex{};
    const double dcr = dc.real(), dci = dc.imag();  // 0 where too small to count
    // The difference e: as doubles (er, ei) or, while it is small, wide (w).
    bool wide = start.larger_part() != 0.0 && !start.reaches(wide_below_exp);
    WideComplex w = start;
    double er = start.real(), ei = start.imag();
    double dc_at_w_re = 0.0, dc_at_w_im = 0.0;  // dc in the exponent of w
    int dc_at_w_exp = 0;
    bool dc_at_w = false;
    e = DeepEscape();
    if (skipping_ && !dc.is_zero()) fit_maps(dc.log2_bound());
    // A run of steps from step m skipped by the longest map that holds for
    // e within the limit.
    const auto skipped = [&] {
        if (!skipping_) return false;
        const double e2 = wide ? w.norm() : er * er + ei * ei;  // 0 far below any map's radius
        const BilinearSkip run =
            ref->steps.find(m, limit - e.n, [e2](const BilinearStep& s) { return e2 < s.r2; });
        if (!run.step) return false;
        const BilinearStep& s = *run.step;
        if (wide) {
            w = w.times(s.ar, s.ai) + dc.times(s.br, s.bi);
            wide = !w.reaches(wide_below_exp);
            if (!wide) {
                er = w.real();
                ei = w.imag();
            }
        } else {
            const double u = s.ar * er - s.ai * ei + s.br * dcr - s.bi * dci;
            ei = s.ar * ei + s.ai * er + s.br * dci + s.bi * dcr;
            er = u;
        }
        e.skip_derivative(mset_, s);
        m += run.length;
        e.n += run.length;
        e.skipped += run.length;
        return true;
    };
    for (;;) {
        const bool next = static_cast<size_t>(m) + 1 < ref->re.size() || has_next(*ref, m);
        const double zr = ref->re[static_cast<size_t>(m)], zi = ref->im[static_cast<size_t>(m)];
        // A small e far below Z_m: z is Z_m, e^2 counts for nothing, and e
        // steps as 2 Z_m e + dc in the exponent it has.
        const bool linear = wide && next && larger_part(zr, zi) >= linear_above;
        if (linear) {
            e.z = {zr, zi};
            if (std::norm(e.z) >= ray_escape_radius2) return true;
            if (e.n == limit) return false;
            if (skipped()) continue;
            e.step_derivative(mset_, WideComplex{zr, zi, 0});
            if (!dc_at_w || dc_at_w_exp != w.exp) {
                dc_at_w_re = wide::scaled(dc.re, dc.exp - w.exp);
                dc_at_w_im = wide::scaled(dc.im, dc.exp - w.exp);
                dc_at_w_exp = w.exp;
                dc_at_w = true;
            }
            const double ar = 2.0 * zr, ai = 2.0 * zi;
            w = WideComplex{ar * w.re - ai * w.im + dc_at_w_re, ar * w.im + ai * w.re + dc_at_w_im, w.exp}
                    .kept_in_range();
            wide = !w.reaches(wide_below_exp);
            if (!wide) {  // (as doubles e is subnormal while small, and slow)
                er = w.real();
                ei = w.imag();
            }
            ++m;
            ++e.n;
            continue;
        }
        const WideComplex z = wide ? WideComplex::of(zr, zi) + w : WideComplex{zr + er, zi + ei, 0};
        e.z = {z.real(), z.imag()};
        if (std::norm(e.z) >= ray_escape_radius2) return true;
        if (e.n == limit) return false;
        // A point of the ray as the reference escapes a few steps before
        // the points solved next to it, which are then far out; past that,
        // its orbit of 0 holds c as a double only.
        if (!next && escapes_ && std::norm(e.z) < far_out) {
            e.short_reference = true;
            return false;
        }
        if (!next || (wide ? smaller(z, w) : std::norm(e.z) < er * er + ei * ei)) {
            // Rebase onto the orbit of 0 (the critical orbit): e becomes z.
            ref = mset_ ? &centre_ : &critical_;
            m = 0;
            w = z;
            er = z.real();
            ei = z.imag();
            has_next(*ref, m);
        } else if (skipped()) {
            continue;
        }
        e.step_derivative(mset_, z);
        const double ar = 2.0 * ref->re[static_cast<size_t>(m)], ai = 2.0 * ref->im[static_cast<size_t>(m)];
        if (wide || larger_part(er, ei) < wide_below || larger_part(ar + er, ai + ei) < wide_below) {
            if (!wide) w = WideComplex::of(er, ei);
            w = (WideComplex::of(ar, ai) + w) * w + dc;
            wide = !w.reaches(wide_below_exp);
            if (!wide) {
                er = w.real();
                ei = w.imag();
            }
        } else {
            const double u = (ar + er) * er - (ai + ei) * ei + dcr;
            ei = (ar + er) * ei + (ai + ei) * er + dci;
            er = u;
        }
        ++m;
        ++e.n;
    }
}

bool RayOrbits::direct(const BigReal& x, const BigReal& y, long bits, int limit, DeepEscape& e) {
    if (direct_.x.bits() != bits) direct_ = BigOrbit(bits);
    mpfr_set(direct_.x.get(), x.get(), MPFR_RNDN);
    mpfr_set(direct_.y.get(), y.get(), MPFR_RNDN);
    const BigReal& cr = mset_ ? x : cr_;
    const BigReal& ci = mset_ ? y : ci_;
    e = DeepEscape();
    for (;;) {
        e.z = {direct_.x.to_double(), direct_.y.to_double()};
        if (std::norm(e.z) >= ray_escape_radius2) return true;
        if (e.n == limit) return false;
        e.step_derivative(mset_, WideComplex{e.z.real(), e.z.imag(), 0});
        direct_.step(cr, ci);
        ++e.n;
    }
}
