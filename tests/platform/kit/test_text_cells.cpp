// The video BIOS text cells in the text mode and in graphics modes, the
// kit's cell text and the equipment word.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/dos/bios.h"
#include "platform/kit/fonts.h"
#include "platform/test_graphics_fixture.h"

using namespace gfx;

class TextModeTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        ASSERT_TRUE(set_video_mode(text_mode));
    }
    // The cursor is moved before each character because write_char leaves the cursor where it is.
    // The loop stops at the terminating NUL.
    static void put(int row, int column, const char* text, uint8_t attribute) {
        for (int i = 0; text[i]; ++i) {
            bios::set_cursor(row, column + i);
            bios::write_char(static_cast<uint8_t>(text[i]), attribute);
        }
    }
};

TEST_F(TextModeTest, WriteCharKeepsCharacterAndAttributeAndLeavesTheCursor) {
    bios::set_cursor(3, 79);
    bios::write_char(0xC9, 0x1E);
    int row, column;
    bios::get_cursor(row, column);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 79);
    EXPECT_EQ(bios::cell_character(3, 79), 0xC9);
    EXPECT_EQ(bios::cell_attribute(3, 79), 0x1E);
    // A cell that was never written still holds the fresh mode's blank: a space in attribute 7.
    EXPECT_EQ(bios::cell_character(0, 0), ' ');
    EXPECT_EQ(bios::cell_attribute(0, 0), 7);
}

TEST_F(TextModeTest, CellsOutsideTheGridAreIgnoredAndReadZero) {
    // Each position is one step outside the 25 by 80 grid, on a different side.
    for (auto [row, column] : {std::pair{-1, 0}, {25, 0}, {0, -1}, {0, 80}}) {
        bios::set_cursor(row, column);
        bios::write_char('X', 12);
        EXPECT_EQ(bios::cell_character(row, column), 0);
        EXPECT_EQ(bios::cell_attribute(row, column), 0);
    }
    EXPECT_EQ(bios::text_rows(), 25);
    EXPECT_EQ(bios::text_columns(), 80);
}

TEST_F(TextModeTest, ClearWindowBlanksOnlyTheWindowAndClipsToTheGrid) {
    for (int row = 0; row < 25; ++row) put(row, 0, "################################################################################", 14);
    // The window spans rows 2..4 and columns 3..5, so row 1 and column 6 keep their '#'.
    bios::clear_window(2, 3, 4, 5, 0x17);
    EXPECT_EQ(bios::cell_character(2, 3), ' ');
    EXPECT_EQ(bios::cell_attribute(4, 5), 0x17);
    EXPECT_EQ(bios::cell_character(1, 3), '#');
    EXPECT_EQ(bios::cell_character(2, 6), '#');
    bios::clear_window(0, 0, 24, 80, 7);  // one column past the grid, as the text layer asks
    for (int row = 0; row < 25; ++row) EXPECT_EQ(bios::cell_character(row, 79), ' ');
}

TEST_F(TextModeTest, ScrollUpMovesRowsAndBlanksTheBottom) {
    put(0, 0, "first", 7);
    put(1, 0, "second", 7);
    put(24, 0, "last", 7);
    // Each row moves up by one within the full-screen window. Row 0 is dropped, and row 24 is
    // refilled with blanks in attribute 7.
    bios::scroll_up(1, bios::Window{0, 0, 24, 79}, 7);
    EXPECT_EQ(bios::cell_character(0, 0), 's');
    EXPECT_EQ(bios::cell_character(23, 0), 'l');
    EXPECT_EQ(bios::cell_character(24, 0), ' ');
}

TEST_F(TextModeTest, OutputTextIsOneBasedAndAdvancesTheSharedCursor) {
    set_text_color(14);
    // Position (2, 79) is one-based, so 'a' lands at BIOS row 1, column 78. Then 'c' wraps to row
    // 2, column 0, which leaves the cursor at column 1.
    set_text_position(2, 79);
    output_text("abc");
    EXPECT_EQ(bios::cell_character(1, 78), 'a');
    EXPECT_EQ(bios::cell_attribute(1, 78), 14);
    EXPECT_EQ(bios::cell_character(1, 79), 'b');
    EXPECT_EQ(bios::cell_character(2, 0), 'c') << "wraps to the next row";
    int row, column;
    bios::get_cursor(row, column);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 1);
    output_text("\nd");
    EXPECT_EQ(bios::cell_character(3, 0), 'd');
}

TEST_F(TextModeTest, ClearScreenBlanksEveryCellAndHomesTheCursor) {
    put(10, 10, "x", 12);
    clear_screen();
    EXPECT_EQ(bios::cell_character(10, 10), ' ');
    EXPECT_EQ(bios::cell_attribute(10, 10), 7);
    int row, column;
    bios::get_cursor(row, column);
    EXPECT_EQ(row + column, 0);
}

class GraphicsCellTest : public KitTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(GraphicsCellTest, GridFollowsThePixelsAndCharactersAreDrawnAsGlyphs) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(set_video_mode(c.mode));
    EXPECT_EQ(bios::text_rows(), c.rows);
    EXPECT_EQ(bios::text_columns(), c.columns);
    // This is the grid's last cell. Its pixels start at column × 8 and row × 16 because each cell
    // is 8 by 16.
    const int row = c.rows - 1, column = c.columns - 1;
    set_color(5);
    // Filling the cell first shows whether the glyph repaints its paper pixels as 0 rather than
    // leaving them as they were.
    rectangle(Fill::interior, static_cast<coord>(column * 8), static_cast<coord>(row * 16),
              static_cast<coord>(column * 8 + 7), static_cast<coord>(row * 16 + 15));
    bios::set_cursor(row, column);
    const uint8_t attribute = 0x9C;  // masked to the mode's colours
    bios::write_char('A', attribute);
    // For example, a 16-colour mode gives 0x9C & 15 = 12, a 2-colour mode gives 0, and 256 colours
    // keep all of 0x9C.
    const int ink = attribute & (c.colours - 1);
    for (int r = 0; r < 16; ++r)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(get_pixel(column * 8 + x, row * 16 + r), (fonts::text_8x16['A'][r] & 0x80 >> x) ? ink : 0)
                << r << "," << x;
    EXPECT_EQ(bios::cell_character(row, column), 0) << "no cell memory in graphics modes";
    bios::set_cursor(c.rows, 0);
    bios::write_char('A', 15);  // below the grid: nothing
    // No pixel of colour 5 remains, which shows the glyph replaced every pixel of the filled cell.
    EXPECT_EQ(count_pixels(5), 0);
}

INSTANTIATE_TEST_SUITE_P(AllModes, GraphicsCellTest, ::testing::ValuesIn(all_modes), named_by(mode_name));

TEST_F(KitTest, GraphicsScrollMovesCellPixelsAndBlanksInTheBackground) {
    bios::set_cursor(1, 0);
    bios::write_char(0xDB, 14);  // the full block
    // In the default mode the grid is 30 by 80. The block in row 1 moves into row 0's pixels, and
    // row 29 is blanked.
    bios::scroll_up(1, bios::Window{0, 0, 29, 79}, 0x17);
    EXPECT_EQ(get_pixel(0, 0), 14);
    EXPECT_EQ(get_pixel(7, 15), 14);
    EXPECT_EQ(get_pixel(0, 16), 0);
    // The background is the attribute's high nibble: 0x17 >> 4 = 1.
    EXPECT_EQ(get_pixel(0, 479), 1) << "blanked in the attribute's background";
}

TEST_F(KitTest, OutputTextInGraphicsUsesTheTextColour) {
    set_text_color(12);
    // One-based cell (1, 1) is the top-left one. The two blocks therefore cover x 0..15, and x 16
    // lies in the untouched third cell.
    set_text_position(1, 1);
    output_text("\xDB\xDB");
    EXPECT_EQ(get_pixel(0, 0), 12);
    EXPECT_EQ(get_pixel(15, 15), 12);
    EXPECT_EQ(get_pixel(16, 0), 0);
}

// Bit 1 of the BIOS equipment word reports a maths coprocessor.
TEST(Bios, EquipmentWordReportsAFloatingPointUnit) { EXPECT_TRUE(bios::equipment_word() & 2); }

