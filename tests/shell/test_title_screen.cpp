// The title screen's final picture: frame, band, palette and credit lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "shell/title_screen.h"

namespace {

std::vector<int> rgb(int index) {
    const uint8_t* entry = gfx::screen.palette[index];
    return {entry[0], entry[1], entry[2]};
}

class TitleScreen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        host::start_headless("");
        set_mode(18);
        title_screen();
    }
};

TEST_F(TitleScreen, FadesToRedLinesBlueBandAndBlackTrail) {
    EXPECT_EQ(rgb(1), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(rgb(2), (std::vector<int>{63, 0, 0}));
    EXPECT_EQ(rgb(3), (std::vector<int>{63, 0, 0}));
    EXPECT_EQ(rgb(9), (std::vector<int>{0, 0, 63}));
    EXPECT_EQ(rgb(6), (std::vector<int>{40, 40, 0}));
}

TEST_F(TitleScreen, DoubleFrameWithTheBandBetween) {
    for (int edge : {0, 1, 10, 11}) {
        EXPECT_EQ(gfx::get_pixel(320, edge), 2) << edge;
        EXPECT_EQ(gfx::get_pixel(edge, 240), 2) << edge;
        EXPECT_EQ(gfx::get_pixel(639 - edge, 240), 2) << edge;
        EXPECT_EQ(gfx::get_pixel(320, 479 - edge), 2) << edge;
    }
    for (int inside : {2, 5, 9}) {
        EXPECT_EQ(gfx::get_pixel(320, inside), 9) << inside;
        EXPECT_EQ(gfx::get_pixel(inside, 100), 9) << inside;
        EXPECT_EQ(gfx::get_pixel(639 - inside, 300), 9) << inside;
    }
    EXPECT_NE(gfx::get_pixel(13, 240), 9);  // the fill stops at the inner line
}

TEST_F(TitleScreen, TitleTextLiesInsideTheFrame) {
    int title = 0, trail = 0;
    for (int y = 12; y < 468; ++y)
        for (int x = 12; x < 628; ++x) {
            title += gfx::get_pixel(x, y) == 3;
            trail += gfx::get_pixel(x, y) == 1;
        }
    EXPECT_GT(title, 100);
    EXPECT_GT(trail, 100);
}

// The bounding box of the pixels of one colour inside a rectangle.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int centre_twice() const { return left + right; }
};

Box pixels_of(int colour, int x1, int y1, int x2, int y2) {
    Box box;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (gfx::get_pixel(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// The last pair: size 40 (letters 25 wide, 23 of them less 2 pixels of
// spacing each: 531 pixels), the first line standing on 211, the second
// hanging from 480 - 211. Capitals take the em from an eighth to about four
// fifths of its height. The trail's pair before it (size 38 at 201) would
// be narrower, higher and lower.
TEST_F(TitleScreen, FinalPairAtSizeFortyAroundTheMiddle) {
    const Box upper = pixels_of(3, 0, 0, 639, 239), lower = pixels_of(3, 0, 240, 639, 479);
    EXPECT_NEAR(upper.centre_twice(), 640, 2);
    EXPECT_NEAR(lower.centre_twice(), 640, 2);
    EXPECT_GT(upper.width(), 510);
    EXPECT_LE(upper.width(), 531);
    EXPECT_GE(upper.top, 211 - 40);
    EXPECT_GE(upper.bottom, 200);
    EXPECT_LE(upper.bottom, 211);
    EXPECT_GE(lower.top, 269);
    EXPECT_LE(lower.top, 280);
    EXPECT_LE(lower.bottom, 269 + 40);
}

// "TAVIX ver. 0.97" at size 22 x 14 (15 letters, 182 pixels with the
// spacing of mode 18), standing on 480 - 25 - 4 * 19 = 379; the only
// colour 2 inside the inner frame.
TEST_F(TitleScreen, VersionLineStandsOnItsRowAtSize22By14) {
    const Box version = pixels_of(2, 12, 12, 627, 467);
    EXPECT_NEAR(version.centre_twice(), 640, 2);
    EXPECT_GT(version.width(), 165);
    EXPECT_LE(version.width(), 182);
    EXPECT_GE(version.top, 379 - 22);
    EXPECT_GE(version.bottom, 370);
    EXPECT_LE(version.bottom, 379);
    EXPECT_GE(version.bottom - version.top, 14);  // capitals of size 19 are 12 tall
}

// In mode 18 a text cell is 8 x 16 pixels; a written glyph paints some of
// its pixels in the text colour.
int pixels_in_cells(int row, int first_column, int last_column, int colour) {
    int count = 0;
    for (int y = row * 16; y < row * 16 + 16; ++y)
        for (int x = first_column * 8; x < last_column * 8 + 8; ++x)
            count += gfx::get_pixel(x, y) == colour;
    return count;
}

TEST_F(TitleScreen, CreditLinesInColourSixInsideTheFrame) {
    const int credit_end = 27 + static_cast<int>(std::string(title_credit).size()) - 1;
    EXPECT_LT(credit_end, 80 - 2);  // clear of the inner frame
    for (int column = 29; column <= 50; ++column) {  // blanks at 33, 38 and 41
        if (column == 33 || column == 38 || column == 41) continue;
        EXPECT_GT(pixels_in_cells(25, column, column, 6), 0) << column;
    }
    EXPECT_EQ(pixels_in_cells(25, 20, 28, 6), 0);
    EXPECT_EQ(pixels_in_cells(25, 51, 60, 6), 0);
    EXPECT_GT(pixels_in_cells(27, 27, 27, 6), 0);
    EXPECT_GT(pixels_in_cells(27, credit_end, credit_end, 6), 0);
    EXPECT_EQ(pixels_in_cells(27, credit_end + 1, 70, 6), 0);
    EXPECT_EQ(pixels_in_cells(26, 20, 60, 6), 0);
}

}  // namespace
