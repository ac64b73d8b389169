// Pixels, lines, rectangles, ellipses and flood fill: clipping, geometry and
// the boundary of fills.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/test_graphics_fixture.h"

using namespace gfx;

// Each point lies just past one edge, or far off the screen; get_pixel gives -1 there and nothing
// is drawn.
TEST_F(KitTest, PixelsOutsideTheScreenReadMinusOneAndAreNotDrawn) {
    set_color(3);
    for (auto [x, y] : {std::pair{-1, 0}, {640, 0}, {0, -1}, {0, 480}, {-30000, 30000}}) {
        set_pixel(x, y);
        EXPECT_EQ(get_pixel(x, y), -1);
    }
    EXPECT_EQ(count_pixels(3), 0);
    EXPECT_EQ(get_pixel(639, 479), 0);
}

// A filled shape over each edge and corner draws exactly its visible part.
struct ClipCase {
    coord x1, y1, x2, y2;
    Bounds visible;
};
class ClipTest : public KitTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipTest, FilledRectangleDrawsItsVisiblePart) {
    const ClipCase& c = GetParam();
    set_color(6);
    rectangle(Fill::interior, c.x1, c.y1, c.x2, c.y2);
    const Bounds b = painted_bounds();
    EXPECT_EQ(b.left, c.visible.left);
    EXPECT_EQ(b.top, c.visible.top);
    EXPECT_EQ(b.right, c.visible.right);
    EXPECT_EQ(b.bottom, c.visible.bottom);
    // The painted pixel count must equal the area of the painted bounds, so the visible part is
    // solid, with no gaps.
    const long area = static_cast<long>(b.right - b.left + 1) * (b.bottom - b.top + 1);
    EXPECT_EQ(count_pixels(6), area);
}

TEST_P(ClipTest, EllipseStaysInsideItsVisibleBox) {
    const ClipCase& c = GetParam();
    set_color(6);
    ellipse(Fill::interior, c.x1, c.y1, c.x2, c.y2);
    ellipse(Fill::border, c.x1, c.y1, c.x2, c.y2);
    const Bounds b = painted_bounds();
    // Only containment is checked, because an ellipse may stop short of its box's sides where the
    // box is clipped.
    if (b.empty()) return;  // the corner of a box lies outside its ellipse
    EXPECT_GE(b.left, c.visible.left);
    EXPECT_GE(b.top, c.visible.top);
    EXPECT_LE(b.right, c.visible.right);
    EXPECT_LE(b.bottom, c.visible.bottom);
}

// One case for each edge, one spanning the whole coordinate range, and one whose visible part is a
// box's top-left corner, where the ellipse may draw nothing.
INSTANTIATE_TEST_SUITE_P(EveryEdge, ClipTest,
                         ::testing::Values(ClipCase{-20, 100, 30, 140, {0, 100, 30, 140}},
                                           ClipCase{600, 100, 700, 140, {600, 100, 639, 140}},
                                           ClipCase{100, -50, 140, 10, {100, 0, 140, 10}},
                                           ClipCase{100, 470, 140, 900, {100, 470, 140, 479}},
                                           ClipCase{-32768, -32768, 32767, 32767, {0, 0, 639, 479}},
                                           ClipCase{630, 470, 32767, 32767, {630, 470, 639, 479}}),
                         named_by([](const ClipCase& c) { return box_name(c.x1, c.y1, c.x2, c.y2); }));

TEST_F(KitTest, RectangleBorderIsOnePixelAroundTheBox) {
    set_color(2);
    rectangle(Fill::border, 110, 120, 10, 20);  // corners given in either order
    // The box is 10..110 by 20..120, so 101 pixels each way. The full top and bottom rows plus the
    // two sides without their corners give 2 * 101 + 2 * 99 = 400 pixels.
    EXPECT_EQ(count_pixels(2), 2 * 101 + 2 * 99);
    EXPECT_EQ(get_pixel(10, 20), 2);
    EXPECT_EQ(get_pixel(110, 120), 2);
    EXPECT_EQ(get_pixel(60, 70), 0);
}

TEST_F(KitTest, LineToDrawsBothEndsAndMovesThePen) {
    set_color(1);
    move_to(10, 10);
    line_to(20, 15);
    line_to(20, 30);
    EXPECT_EQ(get_pixel(10, 10), 1);
    EXPECT_EQ(get_pixel(20, 15), 1);
    EXPECT_EQ(get_pixel(20, 30), 1);
    // The first line runs 10 across and so draws 11 pixels. The vertical line covers 16 rows, one
    // of which is the shared end (20, 15).
    EXPECT_EQ(count_pixels(1), 11 + 15);  // the corner pixel is shared
}

TEST_F(KitTest, LinesFromFarOffScreenAreClippedNotLost) {
    set_color(1);
    move_to(-30000, 240);
    line_to(30000, 240);
    // The line from x -30000 to 30000 covers all 640 columns of row 240.
    EXPECT_EQ(count_pixels(1), 640);
    set_color(2);
    move_to(-1000, -1000);
    line_to(2000, 2000);
    // The diagonal from (-1000, -1000) to (2000, 2000) passes through (i, i) for each on-screen
    // row.
    for (int i = 0; i < 480; ++i) EXPECT_EQ(get_pixel(i, i), 2) << i;
    EXPECT_EQ(count_pixels(2), 480);
    EXPECT_EQ(count_pixels(1), 639) << "(240, 240) now belongs to the second line";
}

// Ellipse geometry over boxes of odd and even sides.
struct Box {
    coord x1, y1, x2, y2;
};
class EllipseTest : public KitTest, public ::testing::WithParamInterface<Box> {};

// Each fill style starts from a cleared screen. The painted bounds must be exactly the box, and
// each pixel must match its mirror image across the vertical and horizontal centre lines.
TEST_P(EllipseTest, IsSymmetricInsideItsBoxAndTouchesEverySide) {
    const Box& box = GetParam();
    for (Fill fill : {Fill::interior, Fill::border}) {
        ASSERT_TRUE(set_video_mode(18));
        set_color(9);
        ellipse(fill, box.x1, box.y1, box.x2, box.y2);
        const Bounds b = painted_bounds();
        EXPECT_EQ(b.left, box.x1);
        EXPECT_EQ(b.right, box.x2);
        EXPECT_EQ(b.top, box.y1);
        EXPECT_EQ(b.bottom, box.y2);
        for (int y = box.y1; y <= box.y2; ++y)
            for (int x = box.x1; x <= box.x2; ++x) {
                const int colour = get_pixel(x, y);
                ASSERT_EQ(colour, get_pixel(box.x1 + box.x2 - x, y)) << x << "," << y;
                ASSERT_EQ(colour, get_pixel(x, box.y1 + box.y2 - y)) << x << "," << y;
            }
    }
}

TEST_P(EllipseTest, FilledRowsAreSpansWideningTowardsTheMiddle) {
    const Box& box = GetParam();
    set_color(9);
    ellipse(Fill::interior, box.x1, box.y1, box.x2, box.y2);
    int previous = 0;
    // The rows are walked from the top to the middle row, (y1 + y2) / 2. Each must be one run of
    // pixels, at least as wide as the row above it.
    for (int y = box.y1; y <= (box.y1 + box.y2) / 2; ++y) {
        int count = 0, first = -1, last = -1;
        for (int x = box.x1; x <= box.x2; ++x)
            if (get_pixel(x, y) == 9) {
                if (first < 0) first = x;
                last = x;
                ++count;
            }
        EXPECT_EQ(count, last - first + 1) << "row " << y << " is one span";
        EXPECT_GE(count, previous) << "row " << y;
        previous = count;
    }
}

TEST_P(EllipseTest, OutlineLiesOnTheFilledShapeAndHasNoGaps) {
    const Box& box = GetParam();
    set_color(9);
    ellipse(Fill::border, box.x1, box.y1, box.x2, box.y2);
    // The outline is copied before the filled shape is drawn over it, so the two can be compared
    // pixel by pixel.
    std::vector<uint8_t> outline(screen.pixels, screen.pixels + 640 * 480);
    ellipse(Fill::interior, box.x1, box.y1, box.x2, box.y2);
    // Every outline pixel is also filled, and each one has an outline neighbour.
    for (int y = box.y1; y <= box.y2; ++y)
        for (int x = box.x1; x <= box.x2; ++x) {
            if (!outline[static_cast<size_t>(y) * 640 + x]) continue;
            EXPECT_EQ(get_pixel(x, y), 9);
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if ((dx || dy) && x + dx >= 0 && y + dy >= 0 && outline[static_cast<size_t>(y + dy) * 640 + x + dx])
                        ++neighbours;
            // A 1 x 1 box has a single outline pixel with no neighbour, so it is exempt from the
            // neighbour check.
            if (box.x2 > box.x1 || box.y2 > box.y1) {
                EXPECT_GE(neighbours, 1) << x << "," << y;
            }
        }
}

// Boxes with odd and even sides from 1 x 1 upwards, plus flat and thin ones.
INSTANTIATE_TEST_SUITE_P(Boxes, EllipseTest,
                         ::testing::Values(Box{100, 100, 100, 100}, Box{100, 100, 101, 101},
                                           Box{100, 100, 102, 102}, Box{50, 60, 250, 160},
                                           Box{50, 60, 251, 161}, Box{300, 10, 301, 400},
                                           Box{10, 200, 600, 203}, Box{200, 150, 230, 270}),
                         named_by([](const Box& b) { return box_name(b.x1, b.y1, b.x2, b.y2); }));

// Every box up to 24 x 24 pixels and every very flat or very thin one: the
// ellipse touches all four sides, stays inside and is symmetric about both
// axes, filled and outlined alike.
TEST_F(KitTest, EveryBoxSmallFlatOrThinIsTouchedOnEverySide) {
    // All 576 sizes up to 24 x 24, plus 4 long sides times 8 short ones in both orientations.
    std::vector<std::pair<int, int>> sizes;  // width, height
    for (int w = 1; w <= 24; ++w)
        for (int h = 1; h <= 24; ++h) sizes.emplace_back(w, h);
    for (int long_side : {100, 333, 591, 640})
        for (int short_side = 1; short_side <= 8; ++short_side) {
            sizes.emplace_back(long_side, short_side);
            // The height is capped at the 480 rows of the screen, so the 591 and 640 long sides
            // give 480-pixel-tall boxes.
            sizes.emplace_back(short_side, std::min(long_side, 480));
        }
    for (auto [w, h] : sizes)
        for (Fill fill : {Fill::interior, Fill::border}) {
            // Each box is pinned to the bottom-right corner, so right is always 639 and bottom
            // 479, and no part of it is clipped.
            const int left = 640 - w, top = 480 - h, right = 639, bottom = 479;  // bottom-right: no clipping
            clear_screen();
            set_color(9);
            ellipse(fill, static_cast<coord>(left), static_cast<coord>(top), 639, 479);
            const std::string box = box_name(left, top, right, bottom) + (fill == Fill::border ? " outline" : "");
            // The check is <= 0 rather than == 0 because, for a 640-wide or 480-tall box, the
            // column left of it or the row above it is off the screen and reads -1.
            for (int y = top - 1; y <= bottom; ++y)  // nothing left of the box or above it
                ASSERT_LE(get_pixel(left - 1, y), 0) << box;
            for (int x = left - 1; x <= right; ++x) ASSERT_LE(get_pixel(x, top - 1), 0) << box;
            bool left_side = false, right_side = false, top_side = false, bottom_side = false;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) {
                    const int colour = get_pixel(x, y);
                    ASSERT_EQ(colour, get_pixel(left + right - x, y)) << box << " at " << x << "," << y;
                    ASSERT_EQ(colour, get_pixel(x, top + bottom - y)) << box << " at " << x << "," << y;
                    if (!colour) continue;
                    left_side |= x == left;
                    right_side |= x == right;
                    top_side |= y == top;
                    bottom_side |= y == bottom;
                }
            ASSERT_TRUE(left_side && right_side && top_side && bottom_side) << box;
        }
}

TEST_F(KitTest, EllipseBoxIsNormalised) {
    set_color(4);
    // Corners given in reverse order must draw exactly the same pixels as the normal order drawn
    // after the screen is cleared.
    ellipse(Fill::interior, 250, 160, 50, 60);
    std::vector<uint8_t> swapped(screen.pixels, screen.pixels + 640 * 480);
    ASSERT_TRUE(set_video_mode(18));
    set_color(4);
    ellipse(Fill::interior, 50, 60, 250, 160);
    EXPECT_EQ(std::vector<uint8_t>(screen.pixels, screen.pixels + 640 * 480), swapped);
}

TEST_F(KitTest, DiskAreaIsThatOfItsCircle) {
    set_color(1);
    const int r = 100;
    ellipse(Fill::interior, 320 - r, 240 - r, 320 + r, 240 + r);
    // The box is 201 pixels across, so the radius counts as 100.5, giving an area of about 31731
    // pixels; the count must be within 1% of it.
    const double area = 3.14159265358979 * (r + 0.5) * (r + 0.5);
    EXPECT_NEAR(static_cast<double>(count_pixels(1)), area, 0.01 * area);
}

TEST_F(KitTest, HugeDiskCentredFarBelowTheScreenIsDrawnCorrectly) {
    // Radius 16000, centre (320, 16240): its top edge is row 240.
    set_color(3);
    ellipse(Fill::interior, 320 - 16000, 240, 320 + 16000, 240 + 32000);
    for (int x = 0; x < 640; ++x) EXPECT_EQ(get_pixel(x, 239), 0);
    // The top row spans |x - 320| <= sqrt(16000.5^2 - 16000^2), about 126 pixels.
    EXPECT_EQ(get_pixel(320 + 126, 240), 3);
    EXPECT_EQ(get_pixel(320 + 127, 240), 0);
    EXPECT_EQ(get_pixel(320 - 126, 240), 3);
    // From row 250 down, the half-width is at least sqrt(16000.5^2 - 15990^2), about 580. That is
    // wider than the 320 pixels to either screen edge, so both edge columns are filled.
    for (int y = 250; y < 480; ++y) {
        EXPECT_EQ(get_pixel(0, y), 3) << y;
        EXPECT_EQ(get_pixel(639, y), 3) << y;
    }
    // Row 241 spans |x - 320| <= sqrt(16000.5^2 - 15999^2), about 219 pixels.
    EXPECT_EQ(get_pixel(320 + 219, 241), 3);
    EXPECT_EQ(get_pixel(320 + 221, 241), 0);
    EXPECT_EQ(get_pixel(320 - 219, 241), 3);
}

TEST_F(KitTest, DiskEntirelyOffScreenDrawsNothing) {
    set_color(3);
    // The three boxes lie wholly left of the screen, right of it and below it.
    ellipse(Fill::interior, -32768, -32768, -1, 32767);
    ellipse(Fill::interior, 640, -32768, 32767, 32767);
    ellipse(Fill::interior, -32768, 480, 32767, 32767);
    EXPECT_EQ(count_pixels(3), 0);
}

// Flood fill.
TEST_F(KitTest, FloodFillStopsAtTheBoundaryColour) {
    set_color(2);
    rectangle(Fill::border, 0, 0, 639, 479);
    rectangle(Fill::border, 10, 10, 629, 469);
    set_color(7);
    rectangle(Fill::interior, 300, 3, 305, 6);  // other colours inside the band are filled over
    set_color(9);
    flood_fill(320, 5, 2);
    EXPECT_EQ(get_pixel(320, 5), 9);
    EXPECT_EQ(get_pixel(302, 4), 9);
    EXPECT_EQ(get_pixel(5, 400), 9);
    EXPECT_EQ(get_pixel(320, 240), 0) << "inside the inner frame";
    EXPECT_EQ(get_pixel(0, 0), 2);
    // The fill covers the band inside the outer frame, 638 x 478, minus the inner box with its
    // border, 620 x 460. The colour-7 patch inside the band is filled over, because only colour 2
    // stops the fill.
    EXPECT_EQ(count_pixels(9), 638L * 478 - 620L * 460);
}

TEST_F(KitTest, FloodFillFollowsAConcaveArea) {
    set_color(2);
    ellipse(Fill::border, 100, 100, 300, 300);
    rectangle(Fill::interior, 195, 100, 205, 290);  // a wall from the top, open at the bottom
    set_color(5);
    flood_fill(150, 200, 2);
    EXPECT_EQ(get_pixel(250, 200), 5) << "reached round the end of the wall";
    EXPECT_EQ(get_pixel(200, 295), 5);
    EXPECT_EQ(get_pixel(50, 200), 0) << "outside the circle";
}

TEST_F(KitTest, FloodFillOfTheWholeScreenNeedsNoDeepRecursion) {
    set_color(1);
    // Lines at columns 0, 4, 8 and so on leave rows 0 to 4 open at the top. Lines at columns 2, 6
    // and so on leave rows 475 to 479 open at the bottom. This forms one winding path through the
    // screen.
    for (int x = 0; x < 640; x += 2) {  // a comb: many runs, many seeds
        move_to(static_cast<coord>(x), static_cast<coord>(x % 4 ? 0 : 5));
        line_to(static_cast<coord>(x), static_cast<coord>(x % 4 ? 474 : 479));
    }
    set_color(8);
    flood_fill(1, 240, 1);
    // No pixel of colour 0 may be left, so the fill reached every free pixel of the winding path.
    EXPECT_EQ(count_pixels(0), 0);
}

TEST_F(KitTest, FloodFillFromTheBoundaryOrOffScreenDoesNothing) {
    set_color(2);
    rectangle(Fill::border, 10, 10, 20, 20);
    set_color(9);
    // A start point of the boundary colour, or one off the screen to either side, fills nothing.
    flood_fill(10, 10, 2);
    flood_fill(-1, 5, 2);
    flood_fill(700, 5, 2);
    EXPECT_EQ(count_pixels(9), 0);
}
