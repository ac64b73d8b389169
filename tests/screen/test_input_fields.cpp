// The three input fields on the real text screen, driven by key scripts in
// this process: the value stored, the result and the bells.
#include <gtest/gtest.h>

#include <string>

#include "platform/dos/bios.h"
#include "platform/host/host.h"
#include "screen/input_fields.h"
#include "screen/screen.h"

namespace {

// keys is a script for the headless host in which tokens such as <Enter> stand for single keys;
// result is 0 when Enter ends the field and 1 when Esc or a line feed does; initial is stored in
// the field before reading.
struct FieldCase {
    const char* name;
    const char* keys;
    bool real_field;
    double initial;
    int result;
    double stored;
    long bells;
};

class PromptedField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(PromptedField, StoresOnlyWhatWasTypedBeforeEnter) {
    const FieldCase& c = GetParam();
    // Each case starts its own headless host and text mode, so the bell count checked below covers
    // only this case's script.
    host::start_headless(c.keys);
    set_mode(-1);
    if (c.real_field) {
        double value = c.initial;
        EXPECT_EQ(read_real_field(4, "height   ", &value), c.result);
        EXPECT_DOUBLE_EQ(value, c.stored);
    } else {
        // The integer field gets the initial value as an int, here 126 in every integer row.
        int value = static_cast<int>(c.initial);
        EXPECT_EQ(read_int_field(8, "maxiter  ", &value), c.result);
        EXPECT_EQ(value, static_cast<int>(c.stored));
    }
    EXPECT_EQ(host::bells_rung(), c.bells);
}

// Worked rows: Enter alone keeps 2.75, while typing and deleting everything stores 0 because the
// text was typed; 'e' is refused with one bell, so "1e3" stores 13; Ctrl+Enter ends the field like
// Esc but rings once; "0000009" fills six characters, refuses the 9, and one Backspace leaves
// "00000", which stores 0.
INSTANTIATE_TEST_SUITE_P(
    Table, PromptedField,
    ::testing::Values(
        FieldCase{"enter_keeps", "<Enter>", true, 2.75, 0, 2.75, 0},
        FieldCase{"typed_replaces", "0.5<Enter>", true, 2.75, 0, 0.5, 0},
        FieldCase{"deleted_all_is_zero", "12<Bksp><Bksp><Enter>", true, 2.75, 0, 0.0, 0},
        FieldCase{"lone_minus_is_zero", "-<Enter>", true, 2.75, 0, 0.0, 0},
        FieldCase{"second_point_ends_the_number", "1.2.3<Enter>", true, 0.0, 0, 1.2, 0},
        FieldCase{"exponent_refused", "1e3<Enter>", true, 0.0, 0, 13.0, 1},
        FieldCase{"esc_keeps", "9<Esc>", true, 2.75, 1, 2.75, 0},
        FieldCase{"line_feed_like_esc", "9<CtrlEnter>", true, 2.75, 1, 2.75, 1},
        FieldCase{"left_arrow_one_bell_one_deletion", "12<Left><Enter>", false, 126, 0, 1, 1},
        FieldCase{"delete_key", "12<Del><Enter>", false, 126, 0, 1, 1},
        FieldCase{"seventh_digit", "9999999<Enter>", false, 126, 0, 999999, 1},
        FieldCase{"no_minus", "-5<Enter>", false, 126, 0, 5, 1},
        FieldCase{"backspace_on_empty", "<Bksp><Enter>", false, 126, 0, 126, 1},
        FieldCase{"full_text_still_marks_typed", "0000009<Bksp><Enter>", false, 126, 0, 0, 1}),
    [](const ::testing::TestParamInfo<FieldCase>& param_info) { return param_info.param.name; });

// Reads characters back from the text buffer one cell at a time, so blanks and untouched cells
// show as they are.
std::string row_text(int row, int from, int count) {
    std::string text;
    for (int column = from; column < from + count; ++column)
        text += static_cast<char>(bios::cell_character(row, column));
    return text;
}

// The prompt starts at column 9 as "Enter", the label and a bracket; the expectations pair labels
// starting with "NEW" with "[current value: …]" and the others with "[default: …]", and they show
// reals with eight decimals; an untouched field echoes nothing after the arrows.
TEST(PromptedField, PromptHintAndEcho) {
    host::start_headless("-0.75<Enter>12<Enter><Enter><Enter>");
    set_mode(-1);
    double x = -0.75;
    ASSERT_EQ(read_real_field(4, "NEW x_center ", &x), 0);
    EXPECT_EQ(row_text(4, 9, 58), "Enter NEW x_center  [current value: -0.75000000] >> -0.75 ");
    int maxiter = 126;
    ASSERT_EQ(read_int_field(8, "maxiter  ", &maxiter), 0);
    EXPECT_EQ(row_text(8, 9, 37), "Enter maxiter   [default: 126] >> 12 ");
    double height = 2.75;
    ASSERT_EQ(read_real_field(6, "height   ", &height), 0);
    EXPECT_EQ(row_text(6, 9, 41), "Enter height    [default: 2.75000000] >> ");
    int minrecur = 1;
    ASSERT_EQ(read_int_field(10, "NEW minrecur ", &minrecur), 0);
    EXPECT_EQ(row_text(10, 9, 42), "Enter NEW minrecur  [current value: 1] >> ");
}

// The column just behind the first ">> " of the row.
int input_column(int row) {
    return static_cast<int>(row_text(row, 0, 80).find(">> ")) + 3;
}

// Every key that does not end a field blanks a fixed width behind the
// arrows before the text is written again: what lies beyond stays.
TEST(PromptedField, RedrawBlanksTheInputArea) {
    const struct { const char* name; bool real_field; int width; } cases[] = {
        {"integer", false, 8}, {"real", true, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::start_headless("1<Enter>");
        set_mode(-1);
        put_text(8, 0, 7, std::string(80, 'X').c_str());
        int int_value = 0;
        double real_value = 0;
        ASSERT_EQ(c.real_field ? read_real_field(8, "height   ", &real_value)
                               : read_int_field(8, "maxiter  ", &int_value),
                  0);
        // The row was filled with 'X' first, so the typed "1" followed by width minus one blanks
        // and then an untouched 'X' shows the exact width that was blanked.
        EXPECT_EQ(row_text(8, input_column(8), c.width + 1),
                  "1" + std::string(static_cast<size_t>(c.width) - 1, ' ') + "X");
    }
}

// The long real field: exponents; Enter on a malformed or too large value
// rings the bell and the field stays open; a long text shows its end.
TEST(PromptedField, LongRealFieldTakesExponentsAndScrolls) {
    // "1e<Enter>" rings and leaves the field open, so the later "3" completes "1e3" and stores
    // 1000; "1e999" is too large, so Enter rings and Esc then returns 1 with 2.75 kept.
    const struct { const char* keys; int result; double stored; long bells; } cases[] = {
        {"1e3<Enter>", 0, 1000.0, 0},
        {"1.2.3<Enter>", 0, 1.2, 0},  // plain texts are read as far as they form a number
        {"1e<Enter>3<Enter>", 0, 1000.0, 1},
        {"1e999<Enter><Esc>", 1, 2.75, 1},
        {"1.5x<Enter>", 0, 1.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        host::start_headless(c.keys);
        set_mode(-1);
        double value = 2.75;
        EXPECT_EQ(read_long_real_field(6, "height   ", &value), c.result);
        EXPECT_EQ(value, c.stored);
        EXPECT_EQ(host::bells_rung(), c.bells);
    }
    // Twenty-five characters minus one Backspace leave 24; the field shows only the last 18 of
    // them, "567890123456789012", while exact_field_text keeps the whole text.
    host::start_headless("0.12345678901234567890123<Bksp><Enter>");
    set_mode(-1);
    ExactField field = ExactField::x_center;
    ASSERT_EQ(read_exact_field(4, "x_center ", field), 0);
    EXPECT_EQ(row_text(4, input_column(4), 19), "567890123456789012 ");
    EXPECT_EQ(exact_field_text(field), "0.1234567890123456789012");
}

struct CellCase {
    const char* name;
    const char* keys;
    int result;
    int stored;
    long bells;
};

class CellNumber : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellNumber, ReadsABareNumber) {
    const CellCase& c = GetParam();
    host::start_headless(c.keys);
    set_mode(-1);
    // Starts at -7 so the Esc and line-feed rows can show the value left untouched.
    int value = -7;
    EXPECT_EQ(read_cell_number(20, 40, &value), c.result);
    EXPECT_EQ(value, c.stored);
    EXPECT_EQ(host::bells_rung(), c.bells);
}

// In seventh_digit_and_minus both the seventh digit and the minus are refused, giving two bells,
// and 123456 is clipped to 32767; three Backspaces on "12" ring once before "5" is typed.
INSTANTIATE_TEST_SUITE_P(
    Table, CellNumber,
    ::testing::Values(CellCase{"clipped", "999999<Enter>", 0, 32767, 0},
                      CellCase{"empty_is_zero", "<Enter>", 0, 0, 0},
                      CellCase{"seventh_digit_and_minus", "1234567-<Enter>", 0, 32767, 2},
                      CellCase{"backspace", "12<Bksp><Bksp><Bksp>5<Enter>", 0, 5, 1},
                      CellCase{"esc", "12<Esc>", 1, -7, 0},
                      CellCase{"line_feed", "12<CtrlEnter>", 1, -7, 1}),
    [](const ::testing::TestParamInfo<CellCase>& param_info) { return param_info.param.name; });

// The echo at the cell blanks 22 cells before the text is written again.
TEST(CellNumber, EchoesAtTheCell) {
    host::start_headless("42<Enter>");
    set_mode(-1);
    put_text(20, 0, 7, std::string(80, 'X').c_str());
    int value = 0;
    ASSERT_EQ(read_cell_number(20, 40, &value), 0);
    // The echo at column 40 blanks columns 40 through 61, so columns 38 and 39 and column 62 keep
    // their 'X'.
    EXPECT_EQ(row_text(20, 38, 25), "XX42" + std::string(20, ' ') + "X");
}

}  // namespace
