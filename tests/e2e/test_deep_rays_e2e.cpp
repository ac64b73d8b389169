// External rays over deep figures, end to end: figures computed in batch
// mode from command files, viewed, and one ray drawn with F6 over each, with
// the deep default of Gmin and the angle typed to 16 decimals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_figure_support.h"

namespace {

using namespace figure_test;

struct LandingCase {
    const char* name;
    std::string figure;  // the command file's lines of the window
    const char* angle;
    double column, row;  // where the ray lands
};

// Pixels of mode 18: height * 4/3 / 639 wide, height / 479 high.
// - Next to i at height 1e-30 the centre lies 5.89 pixels right of i and
//   21.84 pixels above it: i is at column 313.6, row 261.3. The parameter
//   ray of angle 1/6 lands at the Misiurewicz point i, and so does the
//   dynamic ray of 1/6 of the JSet of c = i, at its critical value.
// - A minibrot of period 25 next to the tip -2 (4.7e-29 across), framed at
//   height 4e-28: the ray of 2^24 / (2^25 - 1) lands at its root, 1.1678e-29
//   right of the nucleus, 14.0 pixels: column 333.5, row 239.5. A root is a
//   cusp: the ray comes in ever more slowly, some 30000 solves.
const std::string next_to_i =
    "loc 0.0000000000000000000000000000000123 1.0000000000000000000000000000000456 1e-30\n";
// The same pixels at height 1e-400, below the double range, in the
// parameter plane and in the dynamic plane of c = i: the rays' potentials
// there lie far below the doubles (the parameter ray's reach some 1e-320).
const std::string next_to_i_400 = "loc 0." + std::string(401, '0') + "123 1." + std::string(401, '0') + "456 1e-400\n";
const std::string minibrot = "type M\nloc -1.9999999999999868510455399619060482414597321585493 0 4e-28\n";
// The minibrot of period 659 on the real axis next to -2, at 1e-401 (found
// by Newton's method in MPFR from the ray of 659/1319), its root 30 pixels
// right of the centre of a window of height 1e-360: the points of its ray
// lie below the double range, and their orbits pass next to 0 once a
// period, where e^2 + dc decides where they go. Column 349.5, row 239.5.
const std::string minibrot_659 =
    "type M\nloc "
    "-1.999991490442409166658017980548609441991201161422249302647067243735207741730677764342264"
    "308430900870720578491102528130347664055497498144321364924296015056016059349016280829480784"
    "623133700260683635997031298189767950468230231393025233804469639289367344595191373920023087"
    "751103037960830971982826087864321372917579438785516660546875662281869489753116462996851101"
    "3330525886463105777968 0 1e-360\n";
const LandingCase landing_cases[] = {
    {"MSet at i", "type M\n" + next_to_i, "0.1666666666666667", 313.6, 261.3},
    {"JSet of c = i at i", "type J\npoint 0 1\n" + next_to_i, "0.1666666666666667", 313.6, 261.3},
    {"MSet minibrot root", minibrot, "0.5000000149011616", 333.5, 239.5},
    {"MSet at i at 1e-400", "type M\n" + next_to_i_400, "0.1666666666666667", 313.6, 261.3},
    {"JSet of c = i at i at 1e-400", "type J\npoint 0 1\n" + next_to_i_400, "0.1666666666666667", 313.6, 261.3},
};

void write_figure(const ScratchDir& dir, const std::string& window) {
    write_config(dir);
    dir.write("R.CMD", window + "maxi 300\ncolor 3\nmode 1\nname R\n");
    const RunResult run = run_tavix(dir, "", {"&R.CMD"});
    ASSERT_EQ(run.status, 0) << run.err;
}

// The stored figure viewed, then F6 with the default potentials, one ray
// from the angle typed, in colour 15.
std::string one_ray(const std::string& angle, const std::string& while_drawing = "") {
    return "21<Enter>x<snap:before><F6><snap:form><Enter><Enter>" + angle + "<Enter>0.9<Enter>1<Enter>15<Enter>" +
           while_drawing + "<snap:after>x<F7><Esc>7";
}

// The pixels the ray changed below the menu (which now offers Save).
struct Drawn {
    long pixels = 0;
    double nearest = 1e9;  // to the landing point
};
Drawn drawn_ray(const ScratchDir& dir, double column0, double row0) {
    Snapshot before, after;
    Drawn drawn;
    EXPECT_TRUE(load_snapshot(dir, "before", before));
    EXPECT_TRUE(load_snapshot(dir, "after", after));
    if (after.pixels.size() != before.pixels.size()) return drawn;
    for (int row = 100; row < 480; ++row) {
        for (int column = 0; column < 640; ++column) {
            if (after.pixel(column, row) == before.pixel(column, row)) continue;
            EXPECT_EQ(after.pixel(column, row), 15) << column << ", " << row;
            ++drawn.pixels;
            drawn.nearest = std::fmin(drawn.nearest, std::hypot(column - column0, row - row0));
        }
    }
    return drawn;
}

void expect_landing(const LandingCase& c) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    write_figure(dir, c.figure);
    const RunResult run = run_tavix(dir, one_ray(c.angle));
    ASSERT_EQ(run.status, 0) << run.err;
    Snapshot form;
    ASSERT_TRUE(load_snapshot(dir, "form", form));
    EXPECT_TRUE(shows(form, 10, 9, "Enter Gmin  [default: 0.00000000] >>"));
    const Drawn drawn = drawn_ray(dir, c.column, c.row);
    EXPECT_GT(drawn.pixels, 20);    // in from the edge of the window
    EXPECT_LT(drawn.nearest, 3.0);  // to where it lands
}

TEST(DeepRays, EndWhereTheyLand) {
    for (const LandingCase& c : landing_cases) expect_landing(c);
}

// A descent of some 2000 halvings of the potential to the window, on its
// own (it takes a second).
TEST(DeepRays, EndAtTheRootOfAMinibrotBelowTheDoubleRange) {
    expect_landing({"MSet minibrot of period 659", minibrot_659, "0.4996209249431387", 349.5, 239.5});
}

// Enter while the long ray to the root is drawn stops it at the next point;
// the menu comes back over what was drawn.
TEST(DeepRays, EnterStopsARayWhileItIsDrawn) {
    ScratchDir dir;
    write_figure(dir, minibrot);
    const RunResult run = run_tavix(dir, one_ray("0.5000000149011616", "<hit:Enter>"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GT(drawn_ray(dir, 333.5, 239.5).nearest, 3.0);  // it did not get there
}

}  // namespace

// Angles typed with garbage, beyond the doubles or not a number over the
// deep minibrot: the screen comes back with whatever was drawn, the program
// goes on. Garbage counts as angle 0, whose ray lands at the cusp 1/4 far
// off the window: it comes to rest there rather than crawl on for ever.
TEST(DeepRays, BadAnglesAreSound) {
    ScratchDir dir;
    write_figure(dir, minibrot);
    for (const char* angle : {"abc", "1e999", "-1e999", "nan", "-0.4999999850988384", "0.5000000149011616x"}) {
        SCOPED_TRACE(angle);
        const RunResult run = run_tavix(dir, one_ray(angle));
        ASSERT_EQ(run.status, 0) << run.err;
        Snapshot after;
        EXPECT_TRUE(load_snapshot(dir, "after", after));
    }
}
