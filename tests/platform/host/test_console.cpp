// The console: the process's own streams before and after the screen, the
// text cursor of the screen in between (line feed, carriage return, tab,
// wrap, scroll) and the bell, which is counted wherever it goes.
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/bios.h"
#include "platform/host/console.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "platform/test_names.h"

namespace {

// Reads the character of each cell across bios::text_columns() columns and trims trailing spaces;
// for a row of only spaces find_last_not_of returns npos, and npos + 1 wraps to 0, so the result
// is the empty string.
std::string row_text(int row) {
    std::string text;
    for (int column = 0; column < bios::text_columns(); ++column)
        text += static_cast<char>(bios::cell_character(row, column));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// A fresh headless run with the start-up text screen up.
class ScreenConsole : public ::testing::Test {
protected:
    // The empty key script and the switch to text mode put console output on the screen grid
    // rather than on the process streams, which is where every test of this fixture reads it.
    void SetUp() override {
        host::start_headless("");
        ASSERT_TRUE(gfx::set_video_mode(gfx::text_mode));
    }
    // Closing the screen sends later console output back to the process streams, as the stream
    // test below checks.
    void TearDown() override { host::close_screen(); }

    // Both values start at -1, outside any row or column, so a call that sets neither cannot pass
    // as a cursor at row 0 or column 0.
    static void expect_cursor(int row, int column) {
        int r = -1, c = -1;
        bios::get_cursor(r, c);
        EXPECT_EQ(r, row);
        EXPECT_EQ(c, column);
    }
};

// From column 14, "7" takes one cell and "( 1)A.BMP" nine more, so the cursor ends at 14 + 10 = 24
// on the same row.
TEST_F(ScreenConsole, WritesAtTheCursorInColour7AndMovesIt) {
    bios::set_cursor(3, 14);
    console::out("%d", 7);
    console::out("(%2d)%s", 1, "A.BMP");
    EXPECT_EQ(row_text(3), std::string(14, ' ') + "7( 1)A.BMP");
    EXPECT_EQ(bios::cell_attribute(3, 14), 7);
    expect_cursor(3, 24);
}

// Each case starts at row 5, column 2; row and column are where the cursor must end.
struct ControlCase {
    const char* text;
    int row, column;
    const char* row_text;  // of the starting row 5
};

class ControlCharacters : public ScreenConsole, public ::testing::WithParamInterface<ControlCase> {};

// Writing through console::err shows that the error stream draws on the screen in the same way as
// console::out.
TEST_P(ControlCharacters, MoveTheCursorAsOnDos) {
    const ControlCase& c = GetParam();
    bios::set_cursor(5, 2);
    console::err("%s", c.text);
    expect_cursor(c.row, c.column);
    EXPECT_EQ(row_text(5), c.row_text);
}

// For the tab, "  a" leaves the cursor at column 3, the tab moves it to 8, and 'b' lands there,
// leaving 9; for backspace, "abc" fills columns 2 to 4, two backspaces go back to 3 without
// erasing, and 'X' replaces 'b'.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlCharacters,
    ::testing::Values(ControlCase{"ab\ncd", 6, 2, "  ab"},      // line feed: column 0 of the next row
                      ControlCase{"abc\rX", 5, 1, "X abc"},     // carriage return: column 0
                      ControlCase{"a\tb", 5, 9, "  a     b"},   // tab: to the next multiple of 8
                      ControlCase{"\t", 5, 8, ""},
                      ControlCase{"abc\b\bX", 5, 4, "  aXc"},   // backspace moves back only
                      ControlCase{"\a", 5, 2, ""}),             // the bell writes nothing
    named_by([](const ControlCase& c) {
        // Spells each control character as a word so the case names can be told apart, e.g.
        // "ab\ncd" becomes "ab LF cd".
        std::string words;
        for (const char* p = c.text; *p; ++p) {
            switch (*p) {
                case '\n': words += " LF "; break;
                case '\r': words += " CR "; break;
                case '\t': words += " Tab "; break;
                case '\b': words += " BS "; break;
                case '\a': words += " Bell "; break;
                default: words += *p;
            }
        }
        return words;
    }));

// Starting at column 78, 'x' and 'y' fill the last two columns, so 'z' wraps to column 0 of row 2
// and the cursor stops at column 1.
TEST_F(ScreenConsole, WrapsAtTheLastColumn) {
    bios::set_cursor(1, 78);
    console::out("xyz");
    EXPECT_EQ(row_text(1), std::string(78, ' ') + "xy");
    EXPECT_EQ(row_text(2), "z");
    expect_cursor(2, 1);
}

// The line feed on row 24 scrolls the whole grid up by one: "top" on row 0 is lost, "second" moves
// up to row 0, "last" to 23, and "new" is written on the freed row 24.
TEST_F(ScreenConsole, ScrollsTheWholeGridAtTheBottom) {
    bios::set_cursor(0, 0);
    console::out("top");
    bios::set_cursor(1, 0);
    console::out("second");
    bios::set_cursor(24, 0);
    console::out("last\nnew");
    EXPECT_EQ(row_text(0), "second");
    EXPECT_EQ(row_text(23), "last");
    EXPECT_EQ(row_text(24), "new");
    expect_cursor(24, 3);
}

// In mode 18 each cell is 8 by 16 pixels, and row 29 is the bottom row. More than 10 pixels of
// colour 7 in cell row 28 are taken as the moved glyph.
TEST_F(ScreenConsole, ScrollsInAGraphicsModeToo) {
    ASSERT_TRUE(gfx::set_video_mode(18));
    bios::set_cursor(29, 0);
    console::out("A\n");
    // The glyph moved up one cell row (16 pixels); the last row is blank.
    int lit_in_row_28 = 0, lit_in_row_29 = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            lit_in_row_28 += gfx::get_pixel(x, 28 * 16 + y) == 7;
            lit_in_row_29 += gfx::get_pixel(x, 29 * 16 + y) != 0;
        }
    EXPECT_GT(lit_in_row_28, 10);
    EXPECT_EQ(lit_in_row_29, 0);
    expect_cursor(29, 0);
}

// Three phases on one console: before any video mode, output reaches stdout; in text mode, nothing
// reaches stdout and the text is in row 0; after close_screen, console::err reaches stderr again.
TEST(StreamConsole, GoesToTheProcessStreamsOutsideTheScreen) {
    host::start_headless("");
    testing::internal::CaptureStdout();
    console::out("before %s\n", "screen");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "before screen\n");

    ASSERT_TRUE(gfx::set_video_mode(gfx::text_mode));
    testing::internal::CaptureStdout();
    bios::set_cursor(0, 0);
    console::out("on screen");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(row_text(0), "on screen");

    host::close_screen();
    testing::internal::CaptureStderr();
    console::err("after %d\n", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "after 1\n");
}

// Three bells go to stdout as bytes: one from "\a" and two from %c with 7. Two more ring on
// screen, from bell() and from the \a inside "x\ay". The total of 5 shows that both kinds are
// counted.
TEST(StreamConsole, EveryBellIsCountedOnScreenOrOff) {
    host::start_headless("");
    testing::internal::CaptureStdout();
    console::out("\a");
    console::out("%c%c", 7, 7);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\a\a\a");
    ASSERT_TRUE(gfx::set_video_mode(gfx::text_mode));
    console::bell();
    console::err("x\ay");
    EXPECT_EQ(host::bells_rung(), 5);
    host::close_screen();
}

// A 1000-character argument followed by a literal must reach stdout in full and in order.
TEST(StreamConsole, LongTextsArriveWhole) {
    host::start_headless("");
    const std::string long_text(1000, 'q');
    testing::internal::CaptureStdout();
    console::out("%s|", long_text.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), long_text + "|");
}

}  // namespace
