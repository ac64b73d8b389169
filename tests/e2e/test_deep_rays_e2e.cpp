// External rays over a deep figure, end to end: a minibrot of period 25 next
// to the tip -2, framed at height 1e-28, and the ray of angle
// 2^24 / (2^25 - 1) (typed to 16 decimals) that lands at its root.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_figure_support.h"

namespace {

using namespace figure_test;

// The nucleus of the minibrot; its root lies 1.1678e-29 to the right, 56.0
// pixels of 2.0866e-31 (mode 18, height 1e-28): column 375.5, row 239.5.
const std::string minibrot_loc = "loc -1.9999999999999868510455399619060482414597321585493 0 1e-28\n";
constexpr double root_column = 375.5, root_row = 239.5;

void write_minibrot(const ScratchDir& dir) {
    dir.write("R.CMD", "type M\n" + minibrot_loc + "maxi 300\ncolor 3\nmode 1\nname R\n");
    const RunResult run = run_tavix(dir, "", {"&R.CMD"});
    ASSERT_EQ(run.status, 0) << run.err;
}

// The stored figure viewed, then F6 with the deep defaults of the
// potentials, one ray from the angle typed, in colour 15.
std::string one_ray(const std::string& angle, const std::string& while_drawing = "") {
    return "21<Enter>x<snap:before><F6><snap:form><Enter><Enter>" + angle + "<Enter>0.6<Enter>1<Enter>15<Enter>" +
           while_drawing + "<snap:after>x<F7><Esc>7";
}

TEST(DeepRays, TheRayOfTheMinibrotsAngleEndsAtItsRoot) {
    ScratchDir dir;
    write_config(dir);
    write_minibrot(dir);
    const RunResult run = run_tavix(dir, one_ray("0.5000000149011616"));
    ASSERT_EQ(run.status, 0) << run.err;

    Snapshot form, before, after;
    ASSERT_TRUE(load_snapshot(dir, "form", form));
    ASSERT_TRUE(load_snapshot(dir, "before", before));
    ASSERT_TRUE(load_snapshot(dir, "after", after));
    EXPECT_TRUE(shows(form, 10, 9, "Enter Gmin  [default: 0.00000000] >>"));
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    long drawn = 0;
    double nearest = 1e9;
    for (int row = 100; row < 480; ++row) {  // below the menu, which now offers Save
        for (int column = 0; column < 640; ++column) {
            if (after.pixel(column, row) == before.pixel(column, row)) continue;
            ASSERT_EQ(after.pixel(column, row), 15) << column << ", " << row;
            ++drawn;
            nearest = std::fmin(nearest, std::hypot(column - root_column, row - root_row));
        }
    }
    EXPECT_GT(drawn, 100);  // from the edge of the window in to the root
    EXPECT_LT(nearest, 3.0);  // it reaches the root
}

}  // namespace
