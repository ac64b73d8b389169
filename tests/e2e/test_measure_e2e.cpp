// Measure end to end: the instruction box and the strip, the read-out and
// period texts as drawn, the cursor's limits, a JSet made from the cursor's
// point, and a picture left unchanged by Esc.
#include <gtest/gtest.h>

#include <cstdio>

#include "explore/short_real.h"
#include "test_figure_support.h"

namespace {

using namespace figure_test;

constexpr int char_height_480 = 19;
constexpr int readout_rows_480 = 2 * char_height_480 + 1;  // the band blanked for a read-out

// The default MSet, saved as M.BMP for its window, shown whole, then Measure.
const std::string shown = mset_defaults() + "<Enter><F3>M<Enter>xx<F2><snap:before>x";

std::string coordinates(const FigureHeader& h, int px, int py) {
    char text[96];
    std::snprintf(text, sizeof text, " x = %.14g   y = %.14g", h.xmin + px * h.dx, h.ymax - py * h.dy);
    return text;
}

class Measure : public ::testing::Test {
protected:
    ScratchDir dir;
    RunResult run;
    Snapshot before;
    FigureHeader window{};

    void SetUp() override { write_config(dir); }

    void run_keys(const std::string& keys, int status = 0) {
        run = run_tavix(dir, keys);
        ASSERT_EQ(run.status, status) << run.err;
        ASSERT_TRUE(load_snapshot(dir, "before", before));
        const FigureFile saved = read_figure(dir, "M.BMP");
        ASSERT_TRUE(saved.ok);
        window = saved.header;
    }
    Snapshot snap(const std::string& name) {
        Snapshot s;
        EXPECT_TRUE(load_snapshot(dir, name, s)) << name;
        return s;
    }
};

TEST_F(Measure, EscFirstRestoresTheStrip) {
    run_keys(and_leave(shown + "<F5><snap:instructions><Esc><F2><snap:after>x"));
    EXPECT_EQ(run.bells, 1);
    const Snapshot instructions = snap("instructions");
    EXPECT_EQ(instructions.pixel(0, 5 * char_height_480), 2);  // the box's lower border
    EXPECT_FALSE(same_rows(before, instructions, 0, 5 * char_height_480));
    EXPECT_TRUE(same_pixels(before, snap("after")));
}

TEST_F(Measure, FirstKeyRemovesTheBoxAndShowsTheReadout) {
    run_keys(and_leave(shown + "<F5><Left><snap:moved><Esc>"));
    const Snapshot moved = snap("moved");
    EXPECT_TRUE(same_rows(before, moved, readout_rows_480, 200));
    EXPECT_EQ(snapshot_rows(moved, readout_rows_480),
              readout_rows(coordinates(window, 318, 239), readout_rows_480));
}

TEST_F(Measure, EnterAtTheStartShowsPeriodTwo) {
    run_keys(and_leave(shown + "<F5><Enter><snap:period>x<snap:coordinates><Esc>"));
    EXPECT_EQ(run.bells, 1);  // the key after the period is used up, not refused
    EXPECT_EQ(snapshot_rows(snap("period"), readout_rows_480),
              readout_rows("period = 2", readout_rows_480));
    EXPECT_EQ(snapshot_rows(snap("coordinates"), readout_rows_480),
              readout_rows(coordinates(window, 319, 239), readout_rows_480));
}

// Left stops with a bell at px = 21; '4' from 31 is refused; the point there
// escapes; J makes the JSet of the cursor's point with the whole-JSet window.
TEST_F(Measure, LimitsThenJMakesTheJSetOfThePoint) {
    run_keys(shown + "<F5>" + repeat("<Left>", 300) + repeat("<Right>", 10) +
                 "4<Enter><snap:escaped>xJ<snap:review>",
             3);
    EXPECT_EQ(run.bells, 1 + 2 + 1);
    EXPECT_EQ(snapshot_rows(snap("escaped"), readout_rows_480),
              readout_rows("point escaped", readout_rows_480));
    const Snapshot review = snap("review");
    EXPECT_TRUE(shows(review, 2, 34, "JSet Figure"));
    EXPECT_TRUE(shows(review, 6, 14, "c_real    = " + short_real(window.xmin + 31 * window.dx, 12) + " "));
    EXPECT_TRUE(shows(review, 7, 14, "c_imag    = " + short_real(window.ymax - 239 * window.dy, 12) + " "));
    EXPECT_TRUE(shows(review, 8, 14, "x_center  = 0 "));
    EXPECT_TRUE(shows(review, 9, 14, "y_center  = 0 "));
    EXPECT_TRUE(shows(review, 10, 14, "height    = 3 "));
    EXPECT_TRUE(shows(review, 11, 14, "thickness = 0.15 "));
    EXPECT_TRUE(shows(review, 12, 14, "maxiter   = 500 "));
}

TEST_F(Measure, EscLeavesThePictureUnchanged) {
    // Up to the top edge, so the cursor crosses the read-out band, and back.
    const std::string moves = repeat("8", 21) + repeat("<Up>", 10) + "++<Enter>x-" +
                              repeat("<Left>", 5) + "62<Down>" + "<snap:cursor>";
    run_keys(and_leave(shown + "<F5>" + moves + "<Esc><F2><snap:after>x"));
    EXPECT_EQ(run.bells, 1 + 2);  // 21 steps of 10 reach py = 29; eight Ups reach 21, two ring
    EXPECT_FALSE(same_pixels(before, snap("cursor")));
    EXPECT_TRUE(same_pixels(before, snap("after")));
}

// Over a JSet the start point is 0, whose orbit for c = i ends in a cycle
// of 2; fifty pixels right lies outside the filled JSet (which has no
// interior): no period. 'j' is refused there.
TEST(MeasureJSet, PeriodsAndNoJSetFromAJSet) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(
        dir, and_leave(jset_defaults() + "<Enter><F5><Enter><snap:zero>x66666<Enter><snap:outside>xJj<Esc>"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.bells, 1 + 2);
    Snapshot zero, outside;
    ASSERT_TRUE(load_snapshot(dir, "zero", zero));
    ASSERT_TRUE(load_snapshot(dir, "outside", outside));
    EXPECT_EQ(snapshot_rows(zero, readout_rows_480), readout_rows("period = 2", readout_rows_480));
    EXPECT_EQ(snapshot_rows(outside, readout_rows_480),
              readout_rows("no period found", readout_rows_480));
}

}  // namespace
