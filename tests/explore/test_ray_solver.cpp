// The Newton solves of the external rays against known landmarks, followed
// the way a ray is drawn: from far out, potential by potential, inwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "engine/figure/figure_state.h"
#include "explore/rays.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

namespace {

constexpr double two_pi = 6.28318530717958;

struct Walk {
    std::vector<ray_point> points;  // the drawn points, from g_max down
    std::vector<double> potentials;
    bool failed = false;
};

// The points of the ray of angle t: approached from potential g_max + lead,
// then drawn from g_max down to g_min.
Walk walk_ray(bool mset, double t, double g_max, double g_min) {
    const double theta = two_pi * t;
    const double lead = mset ? 1.0 : 0.0;
    auto solve = [mset, theta](ray_point p, double g) {
        return mset ? solve_mset_ray_point(p, g, theta) : solve_jset_ray_point(p, g, theta);
    };
    Walk walk;
    ray_failed = 0;
    double g = g_max + lead;
    ray_point point = solve(std::polar(std::exp(g), theta), g);
    while (!ray_failed && g != g_max) {
        g = std::max(0.9 * g, g_max);
        point = solve(point, g);
    }
    walk.points.push_back(point);
    walk.potentials.push_back(g);
    while (!ray_failed && g != g_min) {
        g = std::max(0.98 * g, g_min);
        point = solve(point, g);
        if (!ray_failed) {
            walk.points.push_back(point);
            walk.potentials.push_back(g);
        }
    }
    walk.failed = ray_failed != 0;
    return walk;
}

void use_jset_polynomial(double c_real, double c_imag) {
    fig.c_real = c_real;
    fig.c_imag = c_imag;
    set_jset_polynomial();
}

TEST(MsetRay, AngleZeroRunsAlongTheRealAxisTowardsTheCusp) {
    const Walk walk = walk_ray(true, 0.0, 2.5, 0.0001);
    ASSERT_FALSE(walk.failed);
    EXPECT_EQ(walk.points.size(), 503u);  // the start and 502 segments
    for (size_t i = 0; i < walk.points.size(); ++i) {
        EXPECT_EQ(walk.points[i].imag(), 0.0) << i;
        EXPECT_GT(walk.points[i].real(), 0.25) << i;
        if (i > 0) {
            EXPECT_LT(walk.points[i].real(), walk.points[i - 1].real()) << i;
        }
    }
    EXPECT_LT(walk.points.back().real(), 0.3);
}

TEST(MsetRay, OneThirdAndTwoThirdsAreConjugatesLandingAtThePeriodTwoRoot) {
    const Walk third = walk_ray(true, 1.0 / 3.0, 2.5, 0.0001);
    const Walk two_thirds = walk_ray(true, 2.0 / 3.0, 2.5, 0.0001);
    ASSERT_FALSE(third.failed);
    ASSERT_FALSE(two_thirds.failed);
    ASSERT_EQ(third.points.size(), two_thirds.points.size());
    for (size_t i = 0; i < third.points.size(); ++i)
        EXPECT_LT(std::abs(third.points[i] - std::conj(two_thirds.points[i])), 1e-9) << i;
    // Parabolic landing is slow: the ray closes in on -0.75 at every step.
    const ray_point root(-0.75, 0.0);
    for (size_t i = third.points.size() - 100; i < third.points.size(); ++i)
        EXPECT_LT(std::abs(third.points[i] - root), std::abs(third.points[i - 1] - root)) << i;
    EXPECT_LT(std::abs(third.points.back() - root), 0.21);
    EXPECT_GT(third.points.back().imag(), 0.0);
}

// For c = 0 the Boettcher map is the identity: the ray of angle t is the
// radius at angle 2 pi t, its point of potential G lies at |z| = e^G.
TEST(JsetRay, ForCZeroIsAStraightRadiusToTheUnitCircle) {
    use_jset_polynomial(0.0, 0.0);
    for (double t : {0.0, 0.1, 0.37, 0.5, 0.9}) {
        const Walk walk = walk_ray(false, t, 1.5, 1e-5);
        ASSERT_FALSE(walk.failed) << t;
        for (size_t i = 0; i < walk.points.size(); ++i) {
            const ray_point expected = std::polar(std::exp(walk.potentials[i]), two_pi * t);
            EXPECT_LT(std::abs(walk.points[i] - expected), 1e-6) << t << " " << i;
        }
        EXPECT_NEAR(std::abs(walk.points.back()), 1.0, 2e-5) << t;
    }
}

// For c = -2.5 the critical point escapes: the rays of angles 1/4 and 3/4
// run into it and break off, the rays of angles 0 and 1/2 go on.
TEST(JsetRay, DisconnectedSetBreaksOnlyTheRaysThroughTheCriticalPoint) {
    use_jset_polynomial(-2.5, 0.0);
    struct Case {
        double t;
        bool fails;
    };
    for (const Case c : {Case{0.0, false}, Case{0.25, true}, Case{0.5, false}, Case{0.75, true}}) {
        const long bells = host::bells_rung();
        const Walk walk = walk_ray(false, c.t, 1.5, 1e-5);
        EXPECT_EQ(walk.failed, c.fails) << c.t;
        EXPECT_EQ(host::bells_rung() - bells, c.fails ? 2 : 0) << c.t;
        if (c.fails) {
            EXPECT_GT(walk.potentials.back(), 0.1) << c.t;
        }
    }
}

// Points that give no potential fail the solve (two bells) instead of
// iterating for ever: inside the set, or not finite.
TEST(RaySolve, PointsWithoutPotentialFail) {
    use_jset_polynomial(0.0, 0.0);
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        bool mset;
        ray_point start;
        double g;
    };
    for (const Case c : {Case{"mset_cardioid_centre", true, {0.0, 0.0}, 0.5},
                         Case{"mset_period_two_centre", true, {-1.0, 0.0}, 0.5},
                         Case{"jset_inside_unit_disk", false, {0.5, 0.0}, 0.5},
                         Case{"mset_infinite_start", true, {inf, 0.0}, 0.5},
                         Case{"jset_infinite_potential", false, {2.0, 0.0}, inf}}) {
        ray_failed = 0;
        const long bells = host::bells_rung();
        c.mset ? solve_mset_ray_point(c.start, c.g, 0.0) : solve_jset_ray_point(c.start, c.g, 0.0);
        EXPECT_EQ(ray_failed, 1) << c.name;
        EXPECT_EQ(host::bells_rung() - bells, 2) << c.name;
    }
}

// For c = 0 a start of potential 1 escapes after five steps (s = 32), so a
// target potential G gives a first error of (32 (G - 1))^2: below 100 Newton
// goes on to |z0| = e^G, at 100 or more the solve fails where it started.
TEST(RaySolve, FirstErrorToBeatIsOneHundred) {
    use_jset_polynomial(0.0, 0.0);
    const ray_point start(std::exp(1.0), 0.0);
    for (const double g : {1.25, 1.3, 1.32, 1.5}) {
        const bool converges = 32.0 * (g - 1.0) * 32.0 * (g - 1.0) < 100.0;
        ray_failed = 0;
        const long bells = host::bells_rung();
        const ray_point reached = solve_jset_ray_point(start, g, 0.0);
        EXPECT_EQ(ray_failed, converges ? 0 : 1) << g;
        EXPECT_EQ(host::bells_rung() - bells, converges ? 0 : 2) << g;
        if (converges) {
            EXPECT_NEAR(reached.real(), std::exp(g), 1e-9) << g;
        } else {
            EXPECT_EQ(reached, start) << g;
        }
    }
}

TEST(JsetPolynomial, IsZSquaredPlusCOfTheFigure) {
    jset_coef[1] = {7.0, 7.0};
    jset_deriv_coef[0] = {7.0, 7.0};
    use_jset_polynomial(0.25, -0.5);
    EXPECT_EQ(jset_coef[0], ray_point(0.25, -0.5));
    EXPECT_EQ(jset_coef[1], ray_point(0.0, 0.0));
    EXPECT_EQ(jset_deriv_coef[0], ray_point(0.0, 0.0));
    EXPECT_EQ(jset_deriv_coef[1], ray_point(2.0, 0.0));
}

// The JSet's lowest potential is the double one unit in the last place above
// the double nearest to 1e-5, not 1e-5 itself.
TEST(RayDefaults, PerFigureType) {
    struct Case {
        char type;
        RayParameters expected;
    };
    for (const Case& c : {Case{'M', {0.0001, 2.5, 0.0, 1.0, 100, 2}},
                          Case{'J', {std::nextafter(1e-5, 1.0), 1.5, 0.0, 1.0, 100, 2}}}) {
        const RayParameters p = default_ray_parameters(c.type);
        EXPECT_EQ(p.g_min, c.expected.g_min) << c.type;
        EXPECT_EQ(p.g_max, c.expected.g_max) << c.type;
        EXPECT_EQ(p.t0, c.expected.t0) << c.type;
        EXPECT_EQ(p.t1, c.expected.t1) << c.type;
        EXPECT_EQ(p.rays, c.expected.rays) << c.type;
        EXPECT_EQ(p.colour, c.expected.colour) << c.type;
    }
    EXPECT_NE(default_ray_parameters('J').g_min, 1e-5);
}

// A drawn ray is the polyline through the walked points, each at its
// nearest pixel; a point whose solve failed is not drawn.
struct DriverCase {
    const char* name;
    bool mset;
    double c_real, c_imag, t, g_max, g_min;
};

void PrintTo(const DriverCase& c, std::ostream* os) { *os << c.name; }

class RayDriver : public ::testing::TestWithParam<DriverCase> {};

std::vector<uint8_t> drawn_pixels() {
    const size_t count = static_cast<size_t>(gfx::screen.width_px) * static_cast<size_t>(gfx::screen.height_px);
    return {gfx::screen.pixels, gfx::screen.pixels + count};
}

gfx::coord pixel(double v) { return static_cast<gfx::coord>(std::floor(v + 0.5)); }

TEST_P(RayDriver, DrawsThePolylineThroughTheWalkedPoints) {
    const DriverCase& c = GetParam();
    host::start_headless("");
    set_mode(18);
    c.mset ? set_mset_defaults() : set_jset_defaults();
    set_window_from_center();
    use_jset_polynomial(c.c_real, c.c_imag);
    gfx::set_color(5);
    c.mset ? mset_ray(c.t, c.g_max, c.g_min) : jset_ray(c.t, c.g_max, c.g_min);
    const bool failed = ray_failed != 0;
    const std::vector<uint8_t> drawn = drawn_pixels();

    set_mode(18);
    gfx::set_color(5);
    const Walk walk = walk_ray(c.mset, c.t, c.g_max, c.g_min);
    EXPECT_EQ(failed, walk.failed);
    for (size_t i = 0; i < walk.points.size(); ++i) {
        const gfx::coord x = pixel((walk.points[i].real() - fig.xmin) / fig.dx);
        const gfx::coord y = pixel((fig.ymax - walk.points[i].imag()) / fig.dy);
        i == 0 ? gfx::move_to(x, y) : gfx::line_to(x, y);
    }
    EXPECT_GT(walk.points.size(), 50u);
    EXPECT_TRUE(drawn == drawn_pixels());
}

INSTANTIATE_TEST_SUITE_P(
    Rays, RayDriver,
    ::testing::Values(DriverCase{"mset_defaults", true, 0.0, 0.0, 0.1, 2.5, 0.0001},
                      DriverCase{"mset_short", true, 0.0, 0.0, 0.6, 0.5, 0.01},
                      DriverCase{"jset_c_i", false, 0.0, 1.0, 0.3, 1.5, 1.0000000000000003e-5},
                      DriverCase{"jset_broken", false, -2.5, 0.0, 0.25, 1.5, 1e-5}),
    [](const ::testing::TestParamInfo<DriverCase>& param_info) { return param_info.param.name; });

struct ClipCase {
    const char* name;
    double x1, y1, x2, y2;
    bool visible;
    double cx1, cy1, cx2, cy2;  // the clipped segment when visible
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class RayClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(RayClip, KeepsThePartWithinSixteenBits) {
    const ClipCase& c = GetParam();
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    ASSERT_EQ(clip_ray_segment(x1, y1, x2, y2), c.visible);
    if (!c.visible) return;
    EXPECT_NEAR(x1, c.cx1, 1e-3);
    EXPECT_NEAR(y1, c.cy1, 1e-3);
    EXPECT_NEAR(x2, c.cx2, 1e-3);
    EXPECT_NEAR(y2, c.cy2, 1e-3);
}

const double huge = 1e12;
const double nan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Segments, RayClip,
    ::testing::Values(ClipCase{"on_screen", 10, 20, 600, 400, true, 10, 20, 600, 400},
                      ClipCase{"at_the_limit", -16383, 16383, 16383, -16383, true, -16383, 16383, 16383, -16383},
                      ClipCase{"end_far_right", 0, 100, 1e9, 100, true, 0, 100, 16383, 100},
                      ClipCase{"start_far_up", 50, -1e9, 50, 200, true, 50, -16383, 50, 200},
                      ClipCase{"both_far_across", -huge, 0, huge, 0, true, -16383, 0, 16383, 0},
                      ClipCase{"diagonal_out", 0, 0, 32766, 32766, true, 0, 0, 16383, 16383},
                      ClipCase{"beyond_the_doubles", 0, 0, 1e300, -1e300, true, 0, 0, 16383, -16383},
                      ClipCase{"all_outside", 20000, 0, 30000, 100, false, 0, 0, 0, 0},
                      ClipCase{"misses_the_corner", 16000, -17000, 17000, -16000, false, 0, 0, 0, 0},
                      ClipCase{"not_finite", 0, 0, nan, 10, false, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<ClipCase>& param_info) { return param_info.param.name; });

}  // namespace
