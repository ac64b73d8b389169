// The escape loops of deep rays: by perturbation against the window's centre
// the same orbit as directly in MPFR, also for points whose offset from the
// centre lies below the double range and whose orbit passes next to 0; with
// most steps skipped by bilinear maps, and every step (TAVIX_APPROX=0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <string>

#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "explore/ray_orbits.h"
#include "platform/host/host.h"
#include "screen/screen.h"

namespace {

// The nucleus of the minibrot of period 659 on the real axis next to -2
// (its root, where the rays of 659/1319 and 660/1319 land, lies 1.894e-402
// to its right), found by Newton's method in MPFR from the ray of 659/1319.
const char* const nucleus_659 =
    "-1.999991490442409166658017980548609441991201161422249302647067243735207741730677764342264308430900870720578491102528130347664055497498144321364924296015056016059349016280829480784623133700260683635997031298189767950468230231393025233804469639289367344595191373920023087751103037960830971982826087864321372917579438785516660546875662281869489753116462996851101332989990837233895480720500338902231425033499683704516334290381728483027";

struct OffsetCase {
    const char *re, *im;  // the point minus the nucleus
};

void expect_perturbed_as_direct(RayOrbits& orbits, bool skipping) {
    // Outside the minibrot, next to its root and above it: the orbits follow the nucleus's cycle for many periods, passing
    // next to 0 at each, where the offset decides where they go.
    const OffsetCase cases[] = {{"2.5e-402", "1e-404"}, {"4e-402", "2e-403"}, {"1e-403", "4e-401"}};
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(std::string(c.re) + " " + c.im + (skipping ? ", skipping" : ", every step"));
        BigReal re(deep.bits), im(deep.bits), x(deep.bits), y(deep.bits);
        ASSERT_TRUE(re.set(c.re));
        ASSERT_TRUE(im.set(c.im));
        mpfr_add(x.get(), deep.x_center.get(), re.get(), MPFR_RNDN);
        mpfr_add(y.get(), deep.y_center.get(), im.get(), MPFR_RNDN);
        long re_exp = 0, im_exp = 0;
        const double re_m = mpfr_get_d_2exp(&re_exp, re.get(), MPFR_RNDN);
        const double im_m = mpfr_get_d_2exp(&im_exp, im.get(), MPFR_RNDN);
        const long exp = std::max(re_exp, im_exp);
        ASSERT_LT(exp, -1074);  // no double holds the offset
        const RayOffset offset{std::ldexp(re_m, static_cast<int>(re_exp - exp)),
                               std::ldexp(im_m, static_cast<int>(im_exp - exp)), exp};
        DeepEscape direct, perturbed;
        ASSERT_TRUE(orbits.direct(x, y, deep.bits, 100000, direct));
        ASSERT_TRUE(orbits.perturbed(offset, 100000, perturbed));
        EXPECT_GT(direct.n, 2 * 659);
        EXPECT_EQ(perturbed.n, direct.n);
        // Most steps skipped, also where e is wide; none under TAVIX_APPROX=0.
        if (skipping)
            EXPECT_GT(perturbed.skipped, 9 * perturbed.n / 10);
        else
            EXPECT_EQ(perturbed.skipped, 0);
        EXPECT_LT(std::abs(perturbed.z - direct.z), 1e-6 * std::abs(direct.z));
        const std::complex<double> dm_ratio = perturbed.dm / direct.dm * std::ldexp(1.0, perturbed.d_exp - direct.d_exp);
        EXPECT_LT(std::abs(dm_ratio - 1.0), 1e-6);
    }
}

TEST(DeepRayOrbits, PerturbedBelowTheDoubleRangeAsDirect) {
    host::start_headless("");
    set_mode(18);
    set_mset_defaults();
    ASSERT_TRUE(set_exact_field(ExactField::x_center, nucleus_659));
    ASSERT_TRUE(set_exact_field(ExactField::y_center, "0"));
    ASSERT_TRUE(set_exact_field(ExactField::height, "2e-400"));
    set_up_deep_geometry();
    for (const char* approx : {"1", "0"}) {
        setenv("TAVIX_APPROX", approx, 1);
        RayOrbits orbits(true, deep.x_center, deep.y_center, deep.bits, false);
        unsetenv("TAVIX_APPROX");
        expect_perturbed_as_direct(orbits, *approx == '1');
    }
}

}  // namespace
