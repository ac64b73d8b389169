// The boxes of the zooms at once on a 640 x 480 screen (maxx 639, maxy 479):
// whole pixels, an odd number of rows, drags that are clicks.
#include <gtest/gtest.h>

#include "explore/quick_zoom.h"

namespace {

constexpr int maxx = 639, maxy = 479;

TEST(ZoomAbout, ThePointerStaysToTheNearestPixel) {
    const ZoomWindow in = zoom_about(100, 100, 2.0, maxx, maxy);
    EXPECT_EQ(in.col, 210);  // 100 + 219.5 / 2, rounded
    EXPECT_EQ(in.row, 170);
    EXPECT_EQ(in.rows, 239);  // 479 / 2 made odd
    const ZoomWindow out = zoom_about(319, 239, 0.5, maxx, maxy);
    EXPECT_EQ(out.col, 320);
    EXPECT_EQ(out.row, 240);
    EXPECT_EQ(out.rows, 959);
    EXPECT_EQ(zoom_about(319, 239, 8.0, maxx, maxy).rows, 59);
    EXPECT_EQ(zoom_about(319, 239, 1e9, maxx, maxy).rows, 1);
}

TEST(ZoomOfDrag, TheRectangleInTheScreensProportions) {
    ZoomWindow box;
    ASSERT_TRUE(zoom_of_drag(200, 150, 300, 230, maxx, maxy, box));
    EXPECT_EQ(box.col, 250);
    EXPECT_EQ(box.row, 190);
    EXPECT_EQ(box.rows, 81);  // 80 rows high, made odd
    ASSERT_TRUE(zoom_of_drag(100, 100, 500, 110, maxx, maxy, box));
    EXPECT_EQ(box.rows, 301);  // 400 wide at 639 / 479 is 299.8 rows
    ASSERT_TRUE(zoom_of_drag(600, 400, 2000, 2000, maxx, maxy, box));  // the end clamped to (639, 479)
    EXPECT_EQ(box.col, 619);
    EXPECT_EQ(box.row, 439);
}

TEST(ZoomOfDrag, ClicksAndDragsFromOutsideAreNoZoom) {
    ZoomWindow box;
    EXPECT_FALSE(zoom_of_drag(300, 300, 300, 300, maxx, maxy, box));
    EXPECT_FALSE(zoom_of_drag(300, 300, 302, 298, maxx, maxy, box));
    EXPECT_FALSE(zoom_of_drag(-1, 10, 200, 200, maxx, maxy, box));
    EXPECT_FALSE(zoom_of_drag(640, 10, 200, 200, maxx, maxy, box));
    EXPECT_FALSE(zoom_of_drag(10, 480, 200, 200, maxx, maxy, box));
    EXPECT_TRUE(zoom_of_drag(300, 300, 303, 300, maxx, maxy, box));
}

}  // namespace
