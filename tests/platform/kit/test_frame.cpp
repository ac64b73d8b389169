// The frame the presenters show: 6-bit to 8-bit colour, graphics modes as
// they are, the text mode rendered from its cells, and the cells as UTF-8.
#include "platform/kit/frame.h"

#include "platform/dos/bios.h"
#include "platform/kit/fonts.h"
#include "platform/test_graphics_fixture.h"

using namespace gfx;

// Level 32 must come out as 130, since 130 >> 2 is 32 and 130 lies within 2 of 32 * 255 / 63,
// which is about 129.5; levels 0 and 63 pin the two ends of the range.
TEST(DacTo8Bit, SpreadsAllSixtyFourLevelsOverTheFullRange) {
    EXPECT_EQ(dac_to_8bit(0), 0);
    EXPECT_EQ(dac_to_8bit(63), 255);
    EXPECT_EQ(dac_to_8bit(32), 130);
    // For each of the 64 levels the loop checks three things: the top six bits give the level
    // back, the value stays near the linear scale, and the value is strictly above the level
    // before it.
    for (int v = 0; v < 64; ++v) {
        const int b = dac_to_8bit(static_cast<uint8_t>(v));
        EXPECT_EQ(b >> 2, v) << "the top six bits are the DAC value";
        EXPECT_NEAR(b, v * 255.0 / 63.0, 2.0) << v;
        if (v > 0) {
            EXPECT_GT(b, dac_to_8bit(static_cast<uint8_t>(v - 1))) << v;
        }
    }
}

// Mode 0x103 gives an 800 x 600 frame with one palette index per pixel; entry 200 gets the 6-bit
// components 63, 32 and 1.
TEST_F(KitTest, GraphicsFrameIsTheDisplayMemoryWithItsPalette) {
    ASSERT_TRUE(set_video_mode(0x103));
    remap_palette(200, colour_word(63, 32, 1));
    set_color(200);
    set_pixel(799, 599);
    const Frame& frame = current_frame();
    EXPECT_EQ(frame.width, 800);
    EXPECT_EQ(frame.height, 600);
    // The frame is indexed as x + y * width, so the bottom-right pixel is the last entry, 479999.
    EXPECT_EQ(frame.indices[799 + 599 * 800], 200);
    // Each palette component is spread through the same 6-to-8-bit conversion, so 63, 32 and 1
    // read back as 255, 130 and 4.
    EXPECT_EQ(frame.rgb[200][0], 255);
    EXPECT_EQ(frame.rgb[200][1], 130);
    EXPECT_EQ(frame.rgb[200][2], 4);
    // Graphics modes have no text cells, so the UTF-8 dump is empty.
    EXPECT_EQ(text_cells_utf8(), "");
}

// The cell at row 24, column 79 is the bottom-right one; 80 columns of 8 pixels and 25 rows of 16
// give the 640 x 400 frame.
TEST_F(KitTest, TextFrameRendersCellsWithForegroundAndBackground) {
    ASSERT_TRUE(set_video_mode(text_mode));
    bios::set_cursor(24, 79);
    bios::write_char('A', 0x9E);  // blinking yellow on blue: the blink is not shown
    const Frame& frame = current_frame();
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 400);
    // The cell's top-left pixel is (632, 384), that is 79 * 8 and 24 * 16. Font bit 0x80 >> x is
    // the cell's column x; a set bit shows foreground 14 and a clear bit shows background 1.
    for (int r = 0; r < 16; ++r)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(frame.indices[(384 + r) * 640 + 632 + x], (fonts::text_8x16['A'][r] & 0x80 >> x) ? 14 : 1);
    // The top-left cell was never written, so its pixels keep colour 0.
    EXPECT_EQ(frame.indices[0], 0);
    // Entry 14 of the default 16-colour palette is (63, 63, 21), so its blue channel is the 8-bit
    // form of 21.
    EXPECT_EQ(frame.rgb[14][0], 255);
    EXPECT_EQ(frame.rgb[14][2], dac_to_8bit(21));
}

// Each cell byte becomes its character in UTF-8, so one cell can give several output bytes, as the
// expected string shows.
TEST_F(KitTest, TextCellsReadAsUtf8LinesWithTrailingBlanksTrimmed) {
    ASSERT_TRUE(set_video_mode(text_mode));
    const uint8_t line[] = {0xC9, 0xCD, 'a', 0x82, ' ', 0xBB};
    for (int i = 0; i < 6; ++i) {
        bios::set_cursor(0, i);
        bios::write_char(line[i], 12);
    }
    bios::set_cursor(2, 3);
    bios::write_char('z', 7);
    // The dump has one line per row, all 25 ending in a newline: row 0, an empty row 1, row 2 with
    // its three leading blanks kept, and 22 empty rows after that.
    EXPECT_EQ(text_cells_utf8(), "╔═aé ╗\n\n   z\n" + std::string(22, '\n'));
}
