// The escape loops of the Newton solves of rays over deep figures. By
// perturbation, with z = Z_m + e, Z the reference, each step is e <- (2 Z_m + e) e + dc
// (dc = 0 for a JSet), exact algebra in which only e is rounded. Below the
// double range (offsets under 2^-960) e starts too small for a double: it
// is kept divided by 2^exp until it has grown into the range, as the deep
// engine does.
#include "explore/ray_orbits.h"

#include <cmath>

#include "engine/deep_window.h"
#include "engine/exact_figure.h"
#include "explore/rays.h"

namespace {

// Offsets below 2^tiny_exp start scaled.
constexpr long tiny_exp = -960;
// A scaled difference this large (as a double) continues unscaled.
constexpr double in_range = 1e-290;
// The derivative is kept below 2^derivative_exp times 2^d_exp.
constexpr int derivative_exp = 500;
// Reference steps added at least when an orbit grows.
constexpr size_t least_growth = 1024;

}  // namespace

// dz <- 2 z dz (+ 1 for the MSet), from the z of before the step, kept
// below 2^derivative_exp by the exponent of its own.
void DeepEscape::step_derivative(bool mset) {
    dm = 2.0 * z * dm + (mset ? std::ldexp(1.0, -d_exp) : 0.0);
    if (std::abs(dm) > std::ldexp(1.0, derivative_exp)) {
        dm = std::ldexp(1.0, -derivative_exp) * dm;
        d_exp += derivative_exp;
    }
}

RayOrbits::RayOrbits(bool mset)
    : mset_(mset), cr_(deep.bits), ci_(deep.bits), centre_(deep.bits), critical_(deep.bits),
      direct_(deep.bits) {
    if (mset_) {
        mpfr_set(cr_.get(), deep.x_center.get(), MPFR_RNDN);
        mpfr_set(ci_.get(), deep.y_center.get(), MPFR_RNDN);
        centre_.z.x.set(0.0);
        centre_.z.y.set(0.0);
    } else {
        exact_field_value(ExactField::c_real, cr_);
        exact_field_value(ExactField::c_imag, ci_);
        mpfr_set(centre_.z.x.get(), deep.x_center.get(), MPFR_RNDN);
        mpfr_set(centre_.z.y.get(), deep.y_center.get(), MPFR_RNDN);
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
    while (!orbit.ended && orbit.re.size() < target) {
        orbit.z.step(cr_, ci_);
        record(orbit);
    }
    return next < orbit.re.size();
}

bool RayOrbits::perturbed(const RayOffset& offset, int limit, DeepEscape& e) {
    Orbit* ref = &centre_;
    int m = mset_ ? 1 : 0;  // the MSet's point is z_1 = c, the centre's Z_1
    bool tiny = offset.exp < tiny_exp;
    PowerOfTwo scale;
    scale.set(tiny ? static_cast<int>(offset.exp) : 0);
    const double unscaled_re = std::ldexp(offset.re, static_cast<int>(std::max(offset.exp, -4000L)));
    const double unscaled_im = std::ldexp(offset.im, static_cast<int>(std::max(offset.exp, -4000L)));
    double er = tiny ? offset.re : unscaled_re, ei = tiny ? offset.im : unscaled_im;
    double dcr = 0.0, dci = 0.0;
    if (mset_) {
        dcr = er;
        dci = ei;
    }
    e = DeepEscape();
    for (;;) {
        const bool next = has_next(*ref, m);
        if (tiny && !next) {  // the reference ends before e has grown: unscale it
            er = scale.times(er);
            ei = scale.times(ei);
            dcr = mset_ ? unscaled_re : 0.0;
            dci = mset_ ? unscaled_im : 0.0;
            tiny = false;
        }
        const double dr = tiny ? scale.times(er) : er, di = tiny ? scale.times(ei) : ei;
        e.z = {ref->re[static_cast<size_t>(m)] + dr, ref->im[static_cast<size_t>(m)] + di};
        if (std::norm(e.z) >= ray_escape_radius2) return true;
        if (e.n == limit) return false;
        e.step_derivative(mset_);
        if (!tiny && (!next || std::norm(e.z) < dr * dr + di * di)) {
            // Rebase onto the orbit of 0 (the critical orbit): e becomes z.
            ref = mset_ ? &centre_ : &critical_;
            m = 0;
            er = e.z.real();
            ei = e.z.imag();
            has_next(*ref, m);
        }
        const double ar = 2.0 * ref->re[static_cast<size_t>(m)] + (tiny ? scale.times(er) : er);
        const double ai = 2.0 * ref->im[static_cast<size_t>(m)] + (tiny ? scale.times(ei) : ei);
        const double u = ar * er - ai * ei + dcr;
        ei = ar * ei + ai * er + dci;
        er = u;
        ++m;
        ++e.n;
        if (tiny && std::fabs(scale.times(er)) + std::fabs(scale.times(ei)) > in_range) {
            er = scale.times(er);
            ei = scale.times(ei);
            dcr = mset_ ? unscaled_re : 0.0;
            dci = mset_ ? unscaled_im : 0.0;
            tiny = false;
        }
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
        e.step_derivative(mset_);
        direct_.step(cr, ci);
        ++e.n;
    }
}
