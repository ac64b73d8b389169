// The escape loops of deep rays: by perturbation against the window's centre
// or a point of a ray the same orbit as directly in MPFR, also for points
// whose offset lies below the double range and whose orbit passes next to
// 0; with most steps skipped by bilinear maps, and every step
// (TAVIX_APPROX=0).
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

// A point given as its offset from the nucleus.
struct OffsetCase {
    const char *re, *im;
};

// The point of `c` in the window's bits.
void point_of(const OffsetCase& c, BigReal& x, BigReal& y) {
    BigReal re(deep.bits), im(deep.bits);
    ASSERT_TRUE(re.set(c.re));
    ASSERT_TRUE(im.set(c.im));
    mpfr_add(x.get(), deep.x_center.get(), re.get(), MPFR_RNDN);
    mpfr_add(y.get(), deep.y_center.get(), im.get(), MPFR_RNDN);
}

// (x, y) less (x0, y0) as the deep rays give it to the escape loops.
RayOffset offset_of(const BigReal& x, const BigReal& y, const BigReal& x0, const BigReal& y0) {
    BigReal re(deep.bits), im(deep.bits);
    mpfr_sub(re.get(), x.get(), x0.get(), MPFR_RNDN);
    mpfr_sub(im.get(), y.get(), y0.get(), MPFR_RNDN);
    long re_exp = 0, im_exp = 0;
    const double re_m = mpfr_get_d_2exp(&re_exp, re.get(), MPFR_RNDN);
    const double im_m = mpfr_get_d_2exp(&im_exp, im.get(), MPFR_RNDN);
    const long exp = std::max(re_exp, im_exp);
    return {std::ldexp(re_m, static_cast<int>(re_exp - exp)), std::ldexp(im_m, static_cast<int>(im_exp - exp)), exp};
}

// The orbit of `c` by perturbation against (x0, y0) as directly in MPFR;
// with skipping, most of its steps skipped (also where e is wide), none
// under TAVIX_APPROX=0.
void expect_as_direct(RayOrbits& orbits, const BigReal& x0, const BigReal& y0, const OffsetCase& c, bool skipping) {
    SCOPED_TRACE(std::string(c.re) + " " + c.im + (skipping ? ", skipping" : ", every step"));
    BigReal x(deep.bits), y(deep.bits);
    point_of(c, x, y);
    const RayOffset offset = offset_of(x, y, x0, y0);
    ASSERT_LT(offset.exp, -1074);  // no double holds the offset
    DeepEscape direct, perturbed;
    ASSERT_TRUE(orbits.direct(x, y, deep.bits, 100000, direct));
    ASSERT_TRUE(orbits.perturbed(offset, 100000, perturbed));
    EXPECT_GT(direct.n, 2 * 659);
    EXPECT_EQ(perturbed.n, direct.n);
    if (skipping)
        EXPECT_GT(perturbed.skipped, 9 * perturbed.n / 10);
    else
        EXPECT_EQ(perturbed.skipped, 0);
    EXPECT_LT(std::abs(perturbed.z - direct.z), 1e-6 * std::abs(direct.z));
    const std::complex<double> dm_ratio = perturbed.dm / direct.dm * std::ldexp(1.0, perturbed.d_exp - direct.d_exp);
    EXPECT_LT(std::abs(dm_ratio - 1.0), 1e-6);
}

// Outside the minibrot, next to its root and above it: the orbits follow
// the nucleus's cycle for many periods, passing next to 0 at each, where
// the offset decides where they go.
const OffsetCase outside[] = {{"2.5e-402", "1e-404"}, {"4e-402", "2e-403"}, {"1e-403", "4e-401"}};

void open_window_at_nucleus() {
    host::start_headless("");
    set_mode(18);
    set_mset_defaults();
    ASSERT_TRUE(set_exact_field(ExactField::x_center, nucleus_659));
    ASSERT_TRUE(set_exact_field(ExactField::y_center, "0"));
    ASSERT_TRUE(set_exact_field(ExactField::height, "2e-400"));
    set_up_deep_geometry();
}

// Against the window's centre, and against the first of the points as a
// point of a ray far off the window would be (its orbit ends where it
// escapes), for points some 1e-412 from it.
TEST(DeepRayOrbits, PerturbedBelowTheDoubleRangeAsDirect) {
    open_window_at_nucleus();
    const OffsetCase near_first[] = {{"2.5000000001e-402", "1.0000000001e-404"}, {"2.4999999999e-402", "0.9999999997e-404"}};
    BigReal x0(deep.bits), y0(deep.bits);
    point_of(outside[0], x0, y0);
    for (const char* approx : {"1", "0"}) {
        const bool skipping = *approx == '1';
        setenv("TAVIX_APPROX", approx, 1);
        RayOrbits centre(true, deep.x_center, deep.y_center, deep.bits, false);
        RayOrbits roaming(true, x0, y0, deep.bits, true);
        unsetenv("TAVIX_APPROX");
        for (const OffsetCase& c : outside) expect_as_direct(centre, deep.x_center, deep.y_center, c, skipping);
        for (const OffsetCase& c : near_first) expect_as_direct(roaming, x0, y0, c, skipping);
    }
}

}  // namespace
