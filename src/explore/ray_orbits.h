// The escape loops of a ray's Newton solves over a deep figure, by
// perturbation: the orbit of the solved-for point as a difference from a
// reference orbit, in doubles (with an exponent of its own while small),
// rebased onto the orbit of 0 (for a JSet, the critical orbit) when it
// comes closer to 0 than its difference is large or the reference ends; the
// reference orbits grow in MPFR as the solves ask for longer orbits. Near
// the window the reference is the window's exact centre; far from it, where
// a double difference from the centre would not tell the point from its
// neighbours, a point of the ray itself. Directly in MPFR where neither
// serves. Runs of steps along which the difference stays far below the
// reference are skipped by the reference's bilinear maps (bilinear_steps.h),
// rebuilt as the reference grows.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/deep/bilinear_steps.h"
#include "engine/numbers/big_real.h"
#include "engine/numbers/wide_complex.h"

// The point minus the exact centre: (re + i im) 2^exp, |re|, |im| <= 1.
struct RayOffset {
    double re = 0.0, im = 0.0;
    long exp = 0;
};

// The escaped orbit: z_n as doubles, its derivative with respect to the
// point dm * 2^d_exp, and n, of which `skipped` were skipped by maps.
// short_reference: the reference orbit ended well before the point's, which
// its steps then do not hold.
struct DeepEscape {
    std::complex<double> z, dm = 1.0;
    int d_exp = 0, n = 0, skipped = 0;
    bool short_reference = false;
    void step_derivative(bool mset, const WideComplex& z);
    // dm <- A dm + B (MSet) or A dm (JSet) for a run the map s skips.
    void skip_derivative(bool mset, const BilinearStep& s);

private:
    double one_ = 1.0;  // 1 as the derivative's mantissa, 2^-d_exp
    int one_exp_ = 0;
};

// dz <- 2 z dz (+ 1 for the MSet), from the z of before the step, z given
// as (re + i im) 2^exp. The derivative is kept between 2^-500 and 2^500
// times 2^d_exp; far below 1 it counts for nothing against the 1.
inline void DeepEscape::step_derivative(bool mset, const WideComplex& zw) {
    constexpr int range_exp = 500;
    constexpr double upper = 0x1p500, lower = 0x1p-500;
    dm = 2.0 * std::complex<double>(zw.re, zw.im) * dm;
    d_exp += zw.exp;
    if (mset) {
        if (d_exp < -2 * range_exp) {
            dm = 1.0;
            d_exp = 0;
        } else {
            if (d_exp != one_exp_) {
                one_ = wide::scaled(1.0, -d_exp);
                one_exp_ = d_exp;
            }
            dm += one_;
        }
    }
    const double size = std::max(std::fabs(dm.real()), std::fabs(dm.imag()));
    if (size > upper) {
        dm *= lower;
        d_exp += range_exp;
    } else if (size < lower && size != 0.0) {
        dm *= upper;
        d_exp -= range_exp;
    }
}

// The derivative's mantissa taken to [1, 2) before A (up to 2^900)
// multiplies it, the sum kept as WideComplex keeps it.
inline void DeepEscape::skip_derivative(bool mset, const BilinearStep& s) {
    const int k = wide::exponent_of(std::max(std::fabs(dm.real()), std::fabs(dm.imag())));
    const double to_one = wide::power_of_two(-k);
    WideComplex d = WideComplex{dm.real() * to_one, dm.imag() * to_one, d_exp + k}.times(s.ar, s.ai);
    if (mset) d = d + WideComplex::of(s.br, s.bi);
    dm = {d.re, d.im};
    d_exp = d.exp;
}

class RayOrbits {
public:
    // Against the reference point (x, y) in `bits` bits: the MSet's orbit of
    // 0 for c = the point, or for a JSet the orbits of the point and of 0
    // for the figure's c. A reference that is a point of the ray itself
    // (`escapes`) ends where it escapes.
    RayOrbits(bool mset, const BigReal& x, const BigReal& y, long bits, bool escapes);
    // The orbit of the point from z = point (MSet: z_1 = c), until |z|^2
    // reaches the rays' escape bound (true) or `limit` steps are done: by
    // perturbation, with the point given as its offset from the reference,
    // or directly in `bits` bits.
    bool perturbed(const RayOffset& offset, int limit, DeepEscape& e);
    bool direct(const BigReal& x, const BigReal& y, long bits, int limit, DeepEscape& e);

private:
    struct Orbit {
        std::vector<double> re, im;
        BilinearSteps steps;  // built along re, im as they are
        BigOrbit z;
        bool ended = false;  // escaped: it grows no further
        explicit Orbit(long bits) : z(bits) {}
    };
    // Whether orbit step m + 1 is there, growing the orbit if need be.
    bool has_next(Orbit& orbit, int m);
    void record(Orbit& orbit);
    // The MSet's maps made to hold for an offset of |dc| < 2^dc_exp.
    void fit_maps(int dc_exp);
    void build_maps(Orbit& orbit);

    bool mset_, escapes_, skipping_;
    // The maps hold for offsets below 2^maps_exp_ (the MSet's; a JSet's
    // steps add none): the offsets of the solves in hand, as they come.
    int maps_exp_ = -(1 << 30);
    BigReal cr_, ci_;
    Orbit centre_, critical_;  // the MSet uses centre_ alone
    BigOrbit direct_;
};
