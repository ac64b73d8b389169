// The settling and the cycle search of period.cpp, with the orbit in many
// bits. The derivative only needs its size, so it is kept times the pixel
// spacing as the deep engines keep it, in a wide number: below the double
// range the spacing itself is no double.
#include "engine/deep/deep_period.h"

#include <cmath>

#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "engine/numbers/wide_complex.h"

namespace {

constexpr int settling_steps = 10000;
constexpr int longest_period = 1000;
constexpr double wander2 = 10.0;


// What the derivative starts from.
enum class Derivative {
    by_c,   // 0, and the spacing added at every step
    by_z0,  // the spacing
};

// Settling: -1 when the derivative passed the limit, -2 when the orbit
// escaped, else 0.
int settle(BigOrbit& z, const BigReal& cr, const BigReal& ci, Derivative by) {
    const WideComplex spacing = WideComplex::of(deep.dx_scaled, 0.0, deep.scale_exp);
    WideComplex d = by == Derivative::by_z0 ? spacing : WideComplex{};
    for (int n = 0; n < settling_steps; ++n) {
        d = d.times(2.0 * z.x.to_double(), 2.0 * z.y.to_double());
        if (by == Derivative::by_c) d = d + spacing;
        z.step(cr, ci);
        if (d.norm() > deep.deriv_limit2_px) return -1;
        if (z.norm() >= escape_bound) return -2;
    }
    return 0;
}

// Steps until the orbit returns within the cycle tolerance of where it
// settled: 1..1000, -3 when it went too far, -4 without a return.
int search_cycle(BigOrbit& z, const BigReal& cr, const BigReal& ci) {
    const BigReal r0x = z.x, r0y = z.y;
    BigReal gx(deep.bits), gy(deep.bits);
    int i = 0;
    for (; i <= longest_period; ++i) {
        z.step(cr, ci);
        mpfr_sub(gx.get(), z.x.get(), r0x.get(), MPFR_RNDN);
        mpfr_sub(gy.get(), z.y.get(), r0y.get(), MPFR_RNDN);
        const double ax = gx.to_double(), ay = gy.to_double();
        if (ax * ax + ay * ay > wander2) return -3;
        mpfr_div(gx.get(), gx.get(), deep.dx.get(), MPFR_RNDN);
        mpfr_div(gy.get(), gy.get(), deep.dx.get(), MPFR_RNDN);
        if (std::hypot(gx.to_double(), gy.to_double()) < deep.period_tol_px) break;
    }
    return i < longest_period ? i + 1 : -4;
}

}  // namespace

int find_mset_period_deep(int col, int row) {
    BigReal cr(deep.bits), ci(deep.bits);
    deep_pixel_point(col, row, cr, ci);
    BigOrbit z(deep.bits);
    if (settle(z, cr, ci, Derivative::by_c) < 0) return -1;
    const int period = search_cycle(z, cr, ci);
    return period > 0 ? period : 0;
}

int find_c_period_deep(int col, int row) {
    BigReal cr(deep.bits), ci(deep.bits);
    exact_field_value(ExactField::c_real, cr);
    exact_field_value(ExactField::c_imag, ci);
    BigOrbit z(deep.bits);
    deep_pixel_point(col, row, z.x, z.y);
    const int settled = settle(z, cr, ci, Derivative::by_z0);
    return settled < 0 ? settled : search_cycle(z, cr, ci);
}
