// External rays over a deep figure, end to end: next to the Misiurewicz
// point i at height 1e-30, the ray of angle 1/6 (typed to 16 decimals)
// comes in from the edge and ends at i.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_figure_support.h"

namespace {

using namespace figure_test;

// The centre lies 5.89 pixels right of i and 21.84 pixels above it (pixels
// of 2.0866e-33 by 2.0877e-33, mode 18): i is at column 313.6, row 261.3.
const std::string deep_loc =
    "loc 0.0000000000000000000000000000000123 1.0000000000000000000000000000000456 1e-30\n";
constexpr double i_column = 313.6, i_row = 261.3;

void write_deep_figure(const ScratchDir& dir) {
    dir.write("R.CMD", "type M\n" + deep_loc + "maxi 300\ncolor 3\nmode 1\nname R\n");
    const RunResult run = run_tavix(dir, "", {"&R.CMD"});
    ASSERT_EQ(run.status, 0) << run.err;
}

// The stored figure viewed, then F6 with the deep defaults of the
// potentials, one ray from the angle typed, in colour 15.
std::string one_ray(const std::string& angle, const std::string& while_drawing = "") {
    return "21<Enter>x<snap:before><F6><snap:form><Enter><Enter>" + angle + "<Enter>0.6<Enter>1<Enter>15<Enter>" +
           while_drawing + "<snap:after>x<F7><Esc>7";
}

TEST(DeepRays, TheRayOfAngleOneSixthEndsAtI) {
    ScratchDir dir;
    write_config(dir);
    write_deep_figure(dir);
    const RunResult run = run_tavix(dir, one_ray("0.1666666666666667"));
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
            nearest = std::fmin(nearest, std::hypot(column - i_column, row - i_row));
        }
    }
    EXPECT_GT(drawn, 100);  // from the edge of the window in to i
    EXPECT_LT(nearest, 3.0);  // it ends at i
}

}  // namespace

namespace {

using namespace figure_test;

// A minibrot of period 25 next to the tip -2 (4.7e-29 across), framed at
// height 4e-28: the ray of angle 2^24 / (2^25 - 1) lands at its root,
// 1.1678e-29 right of the nucleus (14.0 pixels of 8.346e-31): column 333.5,
// row 239.5. A root is a cusp: the ray nears it ever more slowly, at
// potentials that halve 25 times for each turn round the minibrot's cycle.
TEST(DeepRays, TheRayOfAMinibrotsAngleEndsAtItsRoot) {
    ScratchDir dir;
    write_config(dir);
    dir.write("R.CMD", "type M\nloc -1.9999999999999868510455399619060482414597321585493 0 4e-28\n"
                       "maxi 300\ncolor 3\nmode 1\nname R\n");
    ASSERT_EQ(run_tavix(dir, "", {"&R.CMD"}).status, 0);
    const RunResult run = run_tavix(dir, one_ray("0.5000000149011616"));
    ASSERT_EQ(run.status, 0) << run.err;
    Snapshot before, after;
    ASSERT_TRUE(load_snapshot(dir, "before", before));
    ASSERT_TRUE(load_snapshot(dir, "after", after));
    double nearest = 1e9;
    for (int row = 100; row < 480; ++row)
        for (int column = 0; column < 640; ++column)
            if (after.pixel(column, row) != before.pixel(column, row))
                nearest = std::fmin(nearest, std::hypot(column - 333.5, row - 239.5));
    EXPECT_LT(nearest, 3.0);
}

}  // namespace
