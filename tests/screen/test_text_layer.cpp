// The text layer on the headless display: cursor placement, the frame and
// the display values of every mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/figure/figure_state.h"
#include "platform/dos/bios.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

namespace {

// Each test starts with a headless host that has no keys queued and the text mode set, so the
// screen begins blank in grey.
class TextLayer : public ::testing::Test {
protected:
    void SetUp() override {
        host::start_headless("");
        set_mode(-1);
    }
    // Reads the cursor position back through the BIOS layer rather than the screen module, so the
    // two can be checked against each other.
    static std::pair<int, int> cursor() {
        int row = 0, column = 0;
        bios::get_cursor(row, column);
        return {row, column};
    }
};

TEST_F(TextLayer, PutTextWritesEachCellAndLeavesTheCursorBehind) {
    put_text(3, 10, 14, "MENU");
    EXPECT_EQ(cursor(), std::make_pair(3, 14));
    EXPECT_EQ(cursor_column(), 14);
    const char expected[] = "MENU";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bios::cell_character(3, 10 + i), expected[i]);
        EXPECT_EQ(bios::cell_attribute(3, 10 + i), 14);
    }
    // The cell under the cursor after the text stays blank; put_text writes only the given
    // characters.
    EXPECT_EQ(bios::cell_character(3, 14), ' ');
}

TEST_F(TextLayer, EmptyTextOnlyMovesTheCursor) {
    put_text(5, 7, 12, "");
    EXPECT_EQ(cursor(), std::make_pair(5, 7));
    EXPECT_EQ(bios::cell_character(5, 7), ' ');
    // An empty text changes neither character nor attribute; 7 is the grey left by setting the
    // mode.
    EXPECT_EQ(bios::cell_attribute(5, 7), 7);
}

TEST_F(TextLayer, FrameCoversTheWholeBorderAndIsOverwrittenByText) {
    // The frame checks below assume the 25 by 80 text screen.
    ASSERT_EQ(last_row, 24);
    ASSERT_EQ(last_col, 79);
    draw_frame();
    EXPECT_EQ(bios::cell_character(0, 0), 0xC9);
    EXPECT_EQ(bios::cell_character(0, 79), 0xBB);
    EXPECT_EQ(bios::cell_character(24, 79), 0xBC);
    EXPECT_EQ(bios::cell_character(24, 0), 0xC8);
    for (int column = 1; column < 79; ++column) {
        EXPECT_EQ(bios::cell_character(0, column), 0xCD) << column;
        EXPECT_EQ(bios::cell_character(24, column), 0xCD) << column;
    }
    for (int row = 1; row < 24; ++row) {
        EXPECT_EQ(bios::cell_character(row, 0), 0xBA) << row;
        EXPECT_EQ(bios::cell_character(row, 79), 0xBA) << row;
    }
    for (int column : {0, 40, 79}) {
        EXPECT_EQ(bios::cell_attribute(0, column), 12);
        EXPECT_EQ(bios::cell_attribute(24, column), 12);
    }
    // The side edges carry the frame attribute 12, but interior cells such as (12, 40) stay blank.
    EXPECT_EQ(bios::cell_attribute(12, 0), 12);
    EXPECT_EQ(bios::cell_attribute(12, 79), 12);
    EXPECT_EQ(bios::cell_character(12, 40), ' ');

    // Text written over the border replaces both the frame character and its attribute: "ab" from
    // column 78 puts 'b' on the corner at column 79.
    put_text(0, 78, 14, "ab");
    put_text(24, 0, 10, "c");
    EXPECT_EQ(bios::cell_character(0, 79), 'b');
    EXPECT_EQ(bios::cell_attribute(0, 79), 14);
    EXPECT_EQ(bios::cell_character(24, 0), 'c');
    EXPECT_EQ(bios::cell_attribute(24, 0), 10);
}

TEST_F(TextLayer, ClearTextScreenBlanksEveryCellInGrey) {
    draw_frame();
    put_text(12, 30, 14, "text");
    clear_text_screen();
    for (int row : {0, 12, 24})
        for (int column : {0, 30, 79}) {
            EXPECT_EQ(bios::cell_character(row, column), ' ');
            EXPECT_EQ(bios::cell_attribute(row, column), 7);
        }
}

TEST_F(TextLayer, TextModeMakesTheMenuColoursPure) {
    // Remaps indices 10, 12 and 14 to an equal grey before the mode is set again, so the expected
    // values can only come from set_mode.
    for (int index : {10, 12, 14}) gfx::remap_palette(index, gfx::colour_word(21, 21, 21));
    set_mode(-1);
    const uint8_t(&palette)[256][3] = gfx::screen.palette;
    // Components use the 0 to 63 range, so each expected colour has one or two channels at full
    // value and the others at zero.
    EXPECT_EQ(std::vector<int>(palette[10], palette[10] + 3), (std::vector<int>{0, 63, 0}));
    EXPECT_EQ(std::vector<int>(palette[12], palette[12] + 3), (std::vector<int>{63, 0, 0}));
    EXPECT_EQ(std::vector<int>(palette[14], palette[14] + 3), (std::vector<int>{63, 63, 0}));
}

TEST_F(TextLayer, GraphicsModeKeepsTheKitsPalette) {
    gfx::set_video_mode(0x101);
    std::vector<uint8_t> kit_palette(&gfx::screen.palette[0][0], &gfx::screen.palette[0][0] + 256 * 3);
    // The palette captured right after the kit set mode 0x101 must still be in place after
    // set_mode(0x101).
    set_mode(0x101);  // only the start-up mode gets the menu colours
    EXPECT_EQ(std::vector<uint8_t>(&gfx::screen.palette[0][0], &gfx::screen.palette[0][0] + 256 * 3),
              kit_palette);
}

struct ModeValues {
    int mode;
    int maxx, maxy, colours, rows, columns;
    int height_px, width_px, spacing_px;
};

// The columns painted in colour 15 on the middle row of the vector text
// "II", drawn from (0, 0): the stems of the two letters, one cell width plus
// the spacing apart.
std::vector<int> stem_columns(int height_px) {
    gfx::set_color(15);
    gfx::set_text_align(gfx::HAlign::left, gfx::VAlign::top);
    gfx::draw_vector_text(0, 0, "II");
    std::vector<int> columns;
    for (int x = 0; x < 100; ++x)
        if (gfx::get_pixel(x, height_px / 2) == 15) columns.push_back(x);
    return columns;
}

class DisplayValues : public ::testing::TestWithParam<ModeValues> {
protected:
    void SetUp() override { host::start_headless(""); }
};

TEST_P(DisplayValues, FollowTheModeSetLast) {
    const ModeValues& expected = GetParam();
    EXPECT_EQ(set_mode(expected.mode), expected.mode);
    EXPECT_EQ(fig.maxx, expected.maxx);
    EXPECT_EQ(fig.maxy, expected.maxy);
    EXPECT_EQ(fig.num_colors, expected.colours);
    // Escape colours are the total minus three: 13 for the 16-colour modes and 253 for the
    // 256-colour ones.
    EXPECT_EQ(fig.escape_colors, expected.colours - 3);
    EXPECT_EQ(last_row, expected.rows - 1);
    EXPECT_EQ(last_col, expected.columns - 1);
    EXPECT_EQ(char_height, expected.height_px);
    EXPECT_EQ(char_width, expected.width_px);
    const std::vector<int> stems = stem_columns(expected.height_px);
    ASSERT_EQ(stems.size(), 2u);
    // With a negative spacing the stems are closer than a cell width: mode 18 has width 11 and
    // spacing -2, so the stems lie 9 columns apart.
    EXPECT_EQ(stems[1] - stems[0], expected.width_px + expected.spacing_px);
}

INSTANTIATE_TEST_SUITE_P(AllModes, DisplayValues,
                         ::testing::Values(ModeValues{18, 639, 479, 16, 30, 80, 19, 11, -2},
                                           ModeValues{0x101, 639, 479, 256, 30, 80, 19, 11, -2},
                                           ModeValues{0x102, 799, 599, 16, 37, 100, 24, 14, -2},
                                           ModeValues{0x103, 799, 599, 256, 37, 100, 24, 14, -2},
                                           ModeValues{0x104, 1023, 767, 16, 48, 128, 31, 18, -3},
                                           ModeValues{0x105, 1023, 767, 256, 48, 128, 31, 18, -3}),
                         [](const auto& entry) {
                             // Mode 18 is named in decimal as "mode_18", the others in hex, as in
                             // "mode_0x101".
                             char name[16];
                             std::snprintf(name, sizeof name, entry.param.mode < 0x100 ? "mode_%d" : "mode_0x%X",
                                           entry.param.mode);
                             return std::string(name);
                         });

TEST(ModeTable, FindsEveryModeAndRefusesOthers) {
    for (int i = 0; i < mode_count; ++i) EXPECT_EQ(mode_index(mode_table[i]), i);
    // The strangers lie next to real entries: 17 and 19 on either side of 18, 0x100 and 0x106 on
    // either side of the 0x101 to 0x105 range, plus -1.
    for (int stranger : {-1, 0, 3, 17, 19, 0x100, 0x106, 0x7FFF}) EXPECT_EQ(mode_index(stranger), -1);
}

TEST(ModeTable, NamesCarryTheirMenuNumber) {
    // The second character of each name is its menu digit, so index 2 must carry '3'.
    for (int i = 0; i < mode_count; ++i) EXPECT_EQ(mode_names[i][1], '1' + i);
}

}  // namespace
