// The maps that skip runs of steps against the steps themselves, along the
// orbit of 0 for c = 0.16 + 0.4 i (inside the main cardioid: the orbit
// settles on 0.4 i) in doubles, and the memory they may take.
#include "engine/deep/bilinear_steps.h"

#include <gtest/gtest.h>

#include <complex>

#include "engine/deep/deep_window.h"

namespace {

using complex = std::complex<double>;

ReferenceOrbit orbit_of_zero(complex c, int steps) {
    ReferenceOrbit orbit;
    complex z = 0.0;
    for (int n = 0; n <= steps; ++n) {
        orbit.re.push_back(z.real());
        orbit.im.push_back(z.imag());
        z = z * z + c;
    }
    return orbit;
}

const complex c0(0.16, 0.4);
const complex dc(6e-21, 8e-21);
constexpr double dc_most = 1e-20;

// From reference step m, the maps skip as the steps go, to within rounding,
// for the difference and the derivative (times dx = 1e-21).
TEST(BilinearSteps, SkipAsTheStepsGo) {
    const ReferenceOrbit orbit = orbit_of_zero(c0, 4000);
    BilinearSteps steps;
    steps.build(orbit, dc_most, 0, true, std::size_t{1} << 20);
    ASSERT_FALSE(steps.empty());
    const double dx = 1e-21;
    int longest = 0;
    for (int m : {1, 3, 17, 257, 1025}) {
        const complex e0(3e-22, -1e-22), d0(2e-21, 1e-21);
        const BilinearSkip skip = steps.find(m, 4000, std::norm(e0), std::norm(d0), dx, 1e100);
        ASSERT_NE(skip.step, nullptr) << m;
        complex e = e0, d = d0;
        for (int k = 0; k < skip.length; ++k) {
            const complex z(orbit.re[m + k], orbit.im[m + k]);
            d = 2.0 * (z + e) * d + dx;
            e = (2.0 * z + e) * e + dc;
        }
        const BilinearStep& s = *skip.step;
        const complex a(s.ar, s.ai), b(s.br, s.bi);
        EXPECT_LT(std::abs(a * e0 + b * dc - e), 1e-12 * std::abs(e)) << m;
        EXPECT_LT(std::abs(a * d0 + b * dx - d), 1e-12 * std::abs(d)) << m;
        if (skip.length > longest) longest = skip.length;
    }
    EXPECT_GE(longest, 512);
    // A difference too large for any map, the end of maxiter, a derivative
    // that would pass its limit: no skip.
    EXPECT_EQ(steps.find(1, 4000, 1e-2, 0.0, dx, 1e100).step, nullptr);
    EXPECT_EQ(steps.find(3, 1, 1e-50, 0.0, dx, 1e100).step, nullptr);
    EXPECT_EQ(steps.find(3, 4000, 1e-50, 1.0, dx, 1e-10).step, nullptr);
}

// A budget too small for every map leaves out the shortest runs; none at all
// leaves none.
TEST(BilinearSteps, CutToTheirBudget) {
    const ReferenceOrbit orbit = orbit_of_zero(c0, 4000);
    BilinearSteps steps;
    steps.build(orbit, dc_most, 0, true, 4000 * sizeof(BilinearStep) / 4);
    ASSERT_FALSE(steps.empty());
    for (int m = 1; m < 200; ++m) {
        const BilinearSkip skip = steps.find(m, 4000, 1e-50, 0.0, 0.0, 1e100);
        if (skip.step) {
            EXPECT_GE(skip.length, 8) << m;
        }
    }
    EXPECT_NE(steps.find(1, 4000, 1e-50, 0.0, 0.0, 1e100).step, nullptr);
    steps.build(orbit, dc_most, 0, true, 0);
    EXPECT_TRUE(steps.empty());
}

}  // namespace
