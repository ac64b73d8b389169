// The zoom box end to end: the accepted box becomes the new figure's centre
// and height in the old figure's window, the key conditions hold on the
// real screen, and Esc leaves the picture exactly as it was.
#include <gtest/gtest.h>

#include "explore/short_real.h"
#include "test_figure_support.h"

namespace {

using namespace figure_test;

// The default MSet is saved as M.BMP (its window read back from the
// header), then the zoom box gets `keys`; the review waits at the end.
const std::string before_zoom = mset_defaults() + "<Enter><F3>M<Enter>xx<F4>";

struct ZoomCase {
    const char* name;
    std::string keys;
    int zoom_x, zoom_y, zoom_height;
    int bells;
};

class ZoomAccepted : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomAccepted, ReviewListsTheBoxInTheOldWindow) {
    const ZoomCase& c = GetParam();
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(dir, before_zoom + c.keys + "<Enter><snap:review>");
    ASSERT_EQ(run.status, 3) << run.err;  // the script ends at the review
    EXPECT_EQ(run.bells, 1 + c.bells);

    const FigureFile old_figure = read_figure(dir, "M.BMP");
    ASSERT_TRUE(old_figure.ok);
    const FigureHeader& h = old_figure.header;
    Snapshot review;
    ASSERT_TRUE(load_snapshot(dir, "review", review));
    EXPECT_TRUE(shows(review, 6, 14, "x_center  = " + short_real(c.zoom_x * h.dx + h.xmin, 12) + " "));
    EXPECT_TRUE(shows(review, 7, 14, "y_center  = " + short_real(h.ymax - c.zoom_y * h.dy, 12) + " "));
    EXPECT_TRUE(shows(review, 8, 14, "height    = " + short_real(c.zoom_height * h.dy, 12) + " "));
    EXPECT_TRUE(shows(review, 9, 14, "thickness = 0.25 "));
    EXPECT_TRUE(shows(review, 10, 14, "maxiter   = 126 "));
    EXPECT_TRUE(shows(review, 17, 14, "Press Enter to Accept All, Any Other Key to Edit >> "));
}

// Box at the start: centre (319, 239), hh 59, hw 78 on 640 x 480.
INSTANTIATE_TEST_SUITE_P(
    Keys, ZoomAccepted,
    ::testing::Values(
        ZoomCase{"at_once", "", 319, 239, 119, 0},
        ZoomCase{"pgdn_down_to_2", repeat("<PgDn>", 58), 319, 239, 5, 1},
        ZoomCase{"left_to_the_edge_then_4", repeat("<Left>", 242) + "4", 78, 239, 119, 2},
        ZoomCase{"digit_3_stops_at_12", "3333333", 319, 239, 19, 2},
        ZoomCase{"up_and_8_and_letters", "<Up>H8<Right>M6", 331, 227, 119, 0},
        ZoomCase{"grow_by_9_and_pgup", "9<PgUp>", 319, 239, 141, 0}),
    [](const ::testing::TestParamInfo<ZoomCase>& param_info) { return param_info.param.name; });

TEST(ZoomBox, AcceptedBoxIsComputedWithItsWindow) {
    ScratchDir dir;
    write_config(dir);
    const RunResult run = run_tavix(dir, and_leave(before_zoom + "<Enter><Enter><Enter><F3>Z<Enter>xx"));
    ASSERT_EQ(run.status, 0) << run.err;
    const FigureFile old_figure = read_figure(dir, "M.BMP");
    const FigureFile zoomed = read_figure(dir, "Z.BMP");
    ASSERT_TRUE(old_figure.ok);
    ASSERT_TRUE(zoomed.ok);
    const FigureHeader& h = old_figure.header;
    EXPECT_EQ(zoomed.header.x_center, 319 * h.dx + h.xmin);
    EXPECT_EQ(zoomed.header.y_center, h.ymax - 239 * h.dy);
    EXPECT_EQ(zoomed.header.height, 119 * h.dy);
    EXPECT_EQ(zoomed.header.mode, 18);
}

TEST(ZoomBox, EscLeavesThePictureAsItWas) {
    ScratchDir dir;
    write_config(dir);
    const std::string moves = "<Left><Up>99+++<PgDn>3-<Down>2468<Right>" + repeat("<PgUp>", 40) + "+";
    const RunResult run = run_tavix(
        dir, and_leave(mset_defaults() + "<Enter><F2><snap:before>x<F4>" + moves +
                       "<snap:boxed><Esc><F2><snap:after>x"));
    ASSERT_EQ(run.status, 0) << run.err;
    Snapshot before, boxed, after;
    ASSERT_TRUE(load_snapshot(dir, "before", before));
    ASSERT_TRUE(load_snapshot(dir, "boxed", boxed));
    ASSERT_TRUE(load_snapshot(dir, "after", after));
    EXPECT_FALSE(same_pixels(before, boxed));  // the box was there
    EXPECT_TRUE(same_pixels(before, after));
}

}  // namespace
