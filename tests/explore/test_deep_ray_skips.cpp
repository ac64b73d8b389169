// Deep rays whose escape loops skip runs of steps by bilinear maps draw the
// rays of every step (TAVIX_APPROX=0) to far below a pixel, with most steps
// skipped: into the root of a minibrot of period 659 below the double
// range, and to the critical value i of the JSet of c = i at 1e-400.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "explore/deep_ray_record.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

namespace {

struct SkipCase {
    const char* name;
    bool mset;  // else the JSet of c = i
    std::string x, y, height;
    double angle;
};

// The minibrot of period 659 on the real axis next to -2 at 1e-401, its
// root 30 pixels right of the centre of a window of height 1e-360: its
// points' orbits follow the nucleus's cycle for many periods.
const std::string nucleus_659 =
    "-1.999991490442409166658017980548609441991201161422249302647067243735207741730677764342264"
    "308430900870720578491102528130347664055497498144321364924296015056016059349016280829480784"
    "623133700260683635997031298189767950468230231393025233804469639289367344595191373920023087"
    "751103037960830971982826087864321372917579438785516660546875662281869489753116462996851101"
    "3330525886463105777968";
const std::string next_to_i_x = "0." + std::string(401, '0') + "123";
const std::string next_to_i_y = "1." + std::string(401, '0') + "456";

const SkipCase cases[] = {
    {"MSet minibrot of period 659", true, nucleus_659, "0", "1e-360", 0.4996209249431387},
    {"JSet of c = i at i", false, next_to_i_x, next_to_i_y, "1e-400", 0.1666666666666667},
};

// The ray at 640 x 480 with the default potentials, TAVIX_APPROX as given.
DeepRayRecord traced(const SkipCase& c, const char* approx) {
    setenv("TAVIX_APPROX", approx, 1);
    host::start_headless("");
    set_mode(18);
    if (c.mset)
        set_mset_defaults();
    else
        set_jset_defaults();
    EXPECT_TRUE(set_exact_field(ExactField::x_center, c.x));
    EXPECT_TRUE(set_exact_field(ExactField::y_center, c.y));
    EXPECT_TRUE(set_exact_field(ExactField::height, c.height));
    set_up_deep_geometry();
    gfx::set_color(15);
    DeepRayRecord record;
    if (c.mset)
        deep_mset_ray(c.angle, 2.5, deep_ray_g_min, record);
    else
        deep_jset_ray(c.angle, 2.5, deep_ray_g_min, record);
    unsetenv("TAVIX_APPROX");
    return record;
}

TEST(DeepRaySkips, DrawTheRaysOfEveryStep) {
    for (const SkipCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DeepRayRecord skipping = traced(c, "1");
        const DeepRayRecord every = traced(c, "0");
        EXPECT_EQ(every.skipped, 0);
        EXPECT_GT(skipping.skipped, 9 * skipping.steps / 10);
        ASSERT_EQ(skipping.points.size(), every.points.size());
        ASSERT_GT(every.points.size(), 1000u);
        for (size_t i = 0; i < every.points.size(); ++i) {
            const RayPixel a = skipping.points[i], b = every.points[i];
            // Far off the screen, the same share of the distance (beyond the
            // doubles, more than 1e308 pixels off, both are infinite).
            const double from_centre = std::hypot(b.x - 320.0, b.y - 240.0);
            if (std::isinf(from_centre)) {
                EXPECT_TRUE(std::isinf(std::hypot(a.x, a.y))) << "point " << i;
                continue;
            }
            EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y), 0.001 + 1e-6 * from_centre) << "point " << i;
        }
    }
}

}  // namespace
