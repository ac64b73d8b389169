// Image blocks: the layout byte for byte, whole screens and partial
// rectangles, and drawing blocks back.
#include <algorithm>
#include <vector>

#include "platform/test_graphics_fixture.h"

using namespace gfx;

namespace {

// Reads a 16-bit value stored low byte first.
int word(const std::vector<uint8_t>& block, size_t at) { return block[at] | block[at + 1] << 8; }

// The block is sized by image_size for the same corners before get_image fills it, so get_image
// writes exactly that many bytes.
std::vector<uint8_t> take(coord x1, coord y1, coord x2, coord y2) {
    std::vector<uint8_t> block(static_cast<size_t>(image_size(x1, y1, x2, y2)));
    get_image(x1, y1, x2, y2, block.data());
    return block;
}

// Every colour of the mode in a pattern that differs from pixel to pixel.
void paint_pattern(int left, int top, int width, int height) {
    // set_color keeps the colour modulo the mode's colour count. Steps of 7 across and 13 down are
    // never a multiple of 16 or 256, so neighbouring pixels always differ.
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            set_color(x * 7 + y * 13 + 1);
            set_pixel(x, y);
        }
}

// The block of a rectangle built straight from the layout: the head, then
// for each row four plane rows (planes 3, 2, 1, 0; the leftmost pixel in
// bit 7) or one byte per pixel. Pixels off the screen are 0.
std::vector<uint8_t> layout_of(int x1, int y1, int x2, int y2, bool planar) {
    const int width = x2 - x1 + 1, height = y2 - y1 + 1;
    // Each plane row is rounded up to whole bytes: a width of 10 needs 2 bytes per plane.
    const int plane_bytes = (width + 7) / 8;
    // The six-byte head is the width word, the height word, a word of 4 for planar blocks or 8
    // otherwise, in that order.
    std::vector<uint8_t> block = {static_cast<uint8_t>(width), static_cast<uint8_t>(width >> 8),
                                  static_cast<uint8_t>(height), static_cast<uint8_t>(height >> 8),
                                  static_cast<uint8_t>(planar ? 4 : 8), 0};
    for (int y = y1; y <= y2; ++y) {
        // get_pixel returns -1 off the screen; clamping to 0 gives the zero pixels the layout
        // requires there.
        const auto colour = [&](int x) { return std::max(get_pixel(x, y), 0); };
        if (!planar) {
            for (int x = x1; x <= x2; ++x) block.push_back(static_cast<uint8_t>(colour(x)));
            continue;
        }
        for (int plane = 3; plane >= 0; --plane)
            for (int byte = 0; byte < plane_bytes; ++byte) {
                uint8_t bits = 0;
                // The loop stops at the width, so the padding bits in a row's last byte stay 0.
                for (int bit = 0; bit < 8 && byte * 8 + bit < width; ++bit)
                    if (colour(x1 + byte * 8 + bit) >> plane & 1) bits |= static_cast<uint8_t>(0x80 >> bit);
                block.push_back(bits);
            }
    }
    return block;
}

}  // namespace

class ImageModeTest : public KitTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ImageModeTest, WholeScreenBlockHasTheModesSizeAndHead) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(set_video_mode(c.mode));
    const coord maxx = static_cast<coord>(c.width - 1), maxy = static_cast<coord>(c.height - 1);
    // The block for the whole screen has the byte count listed in the mode table.
    EXPECT_EQ(image_size(0, 0, maxx, maxy), c.screen_block_bytes);
    const std::vector<uint8_t> block = take(0, 0, maxx, maxy);
    EXPECT_EQ(word(block, 0), c.width);
    EXPECT_EQ(word(block, 2), c.height);
    EXPECT_EQ(word(block, 4), c.colours == 16 ? 4 : 8);
}

TEST_P(ImageModeTest, PutImageElsewhereRestoresTheSamePixels) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(set_video_mode(c.mode));
    // The widths cover less than a byte, exactly one byte, a row crossing a byte boundary with a
    // partial last byte, and many bytes.
    for (int width : {1, 7, 8, 13, 64}) {
        // The widths grow, so each pattern and its copy cover those of the narrower width before
        // them. The pixel right of each copy is therefore still untouched.
        paint_pattern(10, 20, width, 9);
        const std::vector<uint8_t> block = take(10, 20, static_cast<coord>(10 + width - 1), 28);
        put_image(300, 200, block.data(), block.size());
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(get_pixel(300 + x, 200 + y), get_pixel(10 + x, 20 + y)) << width << ": " << x << "," << y;
        EXPECT_EQ(get_pixel(300 + width, 200), 0) << "nothing right of the block";
    }
}

TEST_P(ImageModeTest, BlocksOfTheWholeScreenAndOfAnyRectangleFollowTheLayoutByteForByte) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(set_video_mode(c.mode));
    paint_pattern(0, 0, c.width, c.height);
    const int maxx = c.width - 1, maxy = c.height - 1;
    // Each rectangle is checked against the reference built by layout_of, which treats off-screen
    // pixels as 0. The two corner cases also check the rows and columns that lie partly off the
    // screen.
    const struct {
        int x1, y1, x2, y2;
    } rectangles[] = {
        {0, 0, maxx, maxy},                      // the whole screen, as in figure files
        {5, 3, 5, 3},           {1, 2, 17, 4},   // one pixel; a width that is no multiple of 8
        {8, 8, 15, 9},          {3, 7, 42, 7},   // whole bytes from a byte boundary; one row
        {maxx - 6, maxy - 2, maxx + 9, maxy + 3},  // over the bottom-right corner
        {-9, -3, 6, 2},                          // over the top-left corner
    };
    for (const auto& r : rectangles) {
        const std::vector<uint8_t> block =
            take(static_cast<coord>(r.x1), static_cast<coord>(r.y1), static_cast<coord>(r.x2), static_cast<coord>(r.y2));
        const std::vector<uint8_t> expected = layout_of(r.x1, r.y1, r.x2, r.y2, c.colours == 16);
        // Sizes are compared first so that the byte loop below cannot index past either vector.
        ASSERT_EQ(block.size(), expected.size()) << box_name(r.x1, r.y1, r.x2, r.y2);
        for (size_t i = 0; i < block.size(); ++i)
            ASSERT_EQ(block[i], expected[i]) << box_name(r.x1, r.y1, r.x2, r.y2) << ", byte " << i;
    }
}

TEST_P(ImageModeTest, WholeScreenBlockDrawnOnAClearedScreenRestoresIt) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(set_video_mode(c.mode));
    paint_pattern(0, 0, c.width, c.height);
    const size_t pixels = static_cast<size_t>(c.width) * c.height;
    // The painted pixels are copied before the mode is set again, because setting it clears the
    // screen.
    const std::vector<uint8_t> painted(screen.pixels, screen.pixels + pixels);
    const std::vector<uint8_t> block = take(0, 0, static_cast<coord>(c.width - 1), static_cast<coord>(c.height - 1));
    // The second mode set leaves a cleared screen, so every pixel must come back from the block
    // alone.
    ASSERT_TRUE(set_video_mode(c.mode));
    put_image(0, 0, block.data(), block.size());
    EXPECT_TRUE(std::equal(painted.begin(), painted.end(), screen.pixels));
}

INSTANTIATE_TEST_SUITE_P(AllModes, ImageModeTest, ::testing::ValuesIn(all_modes), named_by(mode_name));

// In the fixture's 640 x 480 16-colour mode a plane row is 640 / 8 = 80 bytes, and row 0 starts
// right after the 6-byte head. Colour 9 sets only planes 3 and 0, so only the first and fourth
// plane rows get bit 7.
TEST_F(KitTest, SixteenColourRowsArePlanesThreeToZeroLeftmostPixelInBitSeven) {
    set_color(9);  // bits 1001
    set_pixel(0, 0);
    const std::vector<uint8_t> block = take(0, 0, 639, 479);
    const size_t plane = 80, row0 = 6;
    EXPECT_EQ(block[row0 + 0 * plane], 0x80) << "plane 3";
    EXPECT_EQ(block[row0 + 1 * plane], 0x00) << "plane 2";
    EXPECT_EQ(block[row0 + 2 * plane], 0x00) << "plane 1";
    EXPECT_EQ(block[row0 + 3 * plane], 0x80) << "plane 0";
}

// The block is 6 + 3 * 8 = 30 bytes. Pixel 100 is bit 7 of byte 0 and pixel 109 is bit 6 (0x40) of
// byte 1. Colour 1 sets plane 0, at row offset 6, and colour 6 sets planes 2 and 1, at offsets 3
// and 5.
TEST_F(KitTest, SixteenColourPlaneBitsOfAPartialRectangle) {
    // Row 1 of a 10-pixel-wide block: 2 bytes per plane, 8 per row.
    set_color(6);  // bits 0110
    set_pixel(109, 51);
    set_color(1);
    set_pixel(100, 51);
    const std::vector<uint8_t> block = take(100, 50, 109, 52);
    EXPECT_EQ(block.size(), 6u + 3 * 8);
    const uint8_t row1[8] = {0x00, 0x00, 0x00, 0x40, 0x00, 0x40, 0x80, 0x00};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(block[6 + 8 + i], row1[i]) << i;
}

// A 10 x 3 block in a 256-colour mode is 30 pixel bytes after the head, and pixel (5, 1) sits at 6
// + 1 * 10 + 5.
TEST_F(KitTest, TwoHundredFiftySixColourRowsAreOneBytePerPixel) {
    ASSERT_TRUE(set_video_mode(0x103));
    set_color(200);
    set_pixel(5, 1);
    const std::vector<uint8_t> block = take(0, 0, 9, 2);
    ASSERT_EQ(block.size(), 6u + 30);
    EXPECT_EQ(word(block, 4), 8);
    for (size_t i = 6; i < block.size(); ++i) EXPECT_EQ(block[i], i == 6 + 10 + 5 ? 200 : 0) << i;
}

TEST_F(KitTest, RectanglePartlyOffScreenReadsZeroThere) {
    ASSERT_TRUE(set_video_mode(0x101));
    paint_pattern(0, 0, 4, 2);
    // The corners (-4, -2) and (3, 1) give an 8 x 4 block that is one byte per pixel, and only its
    // bottom-right 4 x 2 lies on the screen.
    const std::vector<uint8_t> block = take(-4, -2, 3, 1);  // given corners in any order works too
    ASSERT_EQ(word(block, 0), 8);
    ASSERT_EQ(word(block, 2), 4);
    for (int y = -2; y <= 1; ++y)
        for (int x = -4; x <= 3; ++x)
            EXPECT_EQ(block[6 + static_cast<size_t>(y + 2) * 8 + (x + 4)], x < 0 || y < 0 ? 0 : get_pixel(x, y));
}

// A 10 x 10 block placed 5 pixels over each of the four edges leaves 5 x 10 = 50 visible pixels
// per edge, 200 in all. The two extreme positions put the block wholly off the screen and add
// nothing.
TEST_F(KitTest, PutImageClipsAtEveryEdge) {
    ASSERT_TRUE(set_video_mode(0x101));
    set_color(9);
    rectangle(Fill::interior, 0, 0, 9, 9);
    const std::vector<uint8_t> block = take(0, 0, 9, 9);
    ASSERT_TRUE(set_video_mode(0x101));
    for (auto [x, y] : {std::pair{-5, 100}, {635, 100}, {100, -5}, {100, 475}, {-32768, -32768}, {32760, 32760}})
        put_image(static_cast<coord>(x), static_cast<coord>(y), block.data(), block.size());
    EXPECT_EQ(count_pixels(9), 4 * 50);
    EXPECT_EQ(get_pixel(0, 100), 9);
    EXPECT_EQ(get_pixel(639, 109), 9);
    EXPECT_EQ(get_pixel(104, 479), 9);
}

TEST_F(KitTest, PutImageNeverReadsBeyondTheBytesGiven) {
    set_color(12);
    rectangle(Fill::interior, 0, 0, 15, 9);
    // The fixture's 16-colour mode gives 16 pixels a row, that is 2 bytes per plane times 4
    // planes.
    std::vector<uint8_t> block = take(0, 0, 15, 9);  // 16 x 10: 8 bytes a row
    ASSERT_TRUE(set_video_mode(18));
    // The head, two whole rows and 5 bytes of the third row: only the two complete rows, 2 * 16
    // pixels, may be drawn.
    std::vector<uint8_t> short_block(block.begin(), block.begin() + 6 + 2 * 8 + 5);
    put_image(100, 100, short_block.data(), short_block.size());  // ASan guards the end
    EXPECT_EQ(count_pixels(12), 2 * 16) << "whole rows only";
    // Five bytes are shorter than the six-byte head, so nothing is drawn and the count stays the
    // same.
    put_image(200, 200, block.data(), 5);  // not even a head
    EXPECT_EQ(count_pixels(12), 2 * 16);
}

TEST_F(KitTest, PlanarBlockDecodesEachPlaneBit) {
    // The head says 4 x 1, planar. The plane rows follow from plane 3 down to plane 0: 0xF0, 0xA0,
    // 0x50 and 0x00. Pixel 0 takes bit 7 of each, which gives planes 3 and 2, that is 8 + 4. Pixel
    // 1 takes bit 6, which gives planes 3 and 1, that is 8 + 2.
    std::vector<uint8_t> block = {4, 0, 1, 0, 4, 0, 0xF0, 0xA0, 0x50, 0x00};  // 4 x 1
    put_image(0, 0, block.data(), block.size());
    EXPECT_EQ(get_pixel(0, 0), 8 + 4);
    EXPECT_EQ(get_pixel(1, 0), 8 + 2);
    EXPECT_EQ(get_pixel(2, 0), 8 + 4);
    EXPECT_EQ(get_pixel(3, 0), 8 + 2);
}
