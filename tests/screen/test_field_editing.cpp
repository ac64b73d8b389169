// The editing rules of the numeric input fields: what a sequence of key
// codes leaves in the field, how many bells it rings, and the value stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/field_editing.h"

namespace {

using field::Outcome;

// Collects what feed observes: the field's final characters and typed flag, how many outcomes rang
// the bell, and the outcome of the last code, so a test can check both the text left and how the
// field ended.
struct Typed {
    std::string text;
    int bells = 0;
    bool typed = false;
    Outcome last = Outcome::edited;
};

// Feeds the codes; `cell` selects the bare cell number's rules.
Typed feed(const std::vector<int>& codes, bool real_field, bool cell = false) {
    field::Text text;
    Typed result;
    for (int code : codes) {
        // With cell set, every code goes through the bare cell number's rules and real_field is
        // ignored; otherwise apply_key picks integer or real rules from real_field.
        result.last = cell ? field::apply_cell_key(text, code)
                           : field::apply_key(text, code, real_field);
        // A line feed rings the bell just as a refused key does: the line_feed case types '7' and
        // then code 10 and expects one bell with "7" left.
        if (result.last == Outcome::refused || result.last == Outcome::line_feed) ++result.bells;
    }
    result.text = text.chars;
    result.typed = text.typed;
    return result;
}

std::vector<int> keys(const std::string& s) { return {s.begin(), s.end()}; }
// Takes the left script by value and appends the right one, so keys("12") + {bksp} builds a new
// script without touching either operand.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Extended keys arrive as a 0 code followed by their scan code, so Left is the pair {0, 75} and
// Del is {0, 83}; Backspace is the single code 8.
constexpr int bksp = 8, left_0 = 0, left_scan = 75, del_scan = 83;

struct Case {
    const char* name;
    std::vector<int> codes;
    bool real_field;
    const char* text;
    int bells;
    bool typed;
};

class FieldEditing : public ::testing::TestWithParam<Case> {};

TEST_P(FieldEditing, LeavesTextAndBells) {
    const Case& c = GetParam();
    const Typed t = feed(c.codes, c.real_field);
    EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.bells, c.bells);
    EXPECT_EQ(t.typed, c.typed);
}

// Worked rows: in an integer field six digits fill the text, so the seventh is refused with one
// bell; "-" alone is refused and typed stays false; 'K' and 'S' share the codes 75 and 83, and
// each is expected to delete one character with no bell, so "123KS" leaves "1"; in left_arrow the
// 0 prefix rings once and 75 deletes once; a real field keeps 18 characters, so the 21-character
// decimal loses its last three with three bells.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldEditing,
    ::testing::Values(
        Case{"untouched", {}, false, "", 0, false},
        Case{"digits", keys("126"), false, "126", 0, true},
        Case{"seventh_digit", keys("1234567"), false, "123456", 1, true},
        Case{"minus_in_int", keys("-5"), false, "5", 1, true},
        Case{"point_in_int", keys("1.5"), false, "15", 1, true},
        Case{"minus_alone_not_typed", keys("-"), false, "", 1, false},
        Case{"delete_all", keys("12") + std::vector<int>{bksp, bksp, bksp}, false, "", 1, true},
        Case{"left_arrow", keys("12") + std::vector<int>{left_0, left_scan}, false, "1", 1, true},
        Case{"delete_key", keys("12") + std::vector<int>{left_0, del_scan}, true, "1", 1, true},
        Case{"capital_K_and_S", keys("123KS"), false, "1", 0, true},
        Case{"letter_e", keys("1e5"), true, "15", 1, true},
        Case{"real_signs_points", keys("-0.5"), true, "-0.5", 0, true},
        Case{"nineteenth_char", keys("0.1234567890123456789"), true, "0.1234567890123456", 3, true},
        Case{"line_feed", keys("7") + std::vector<int>{10}, false, "7", 1, true}),
    [](const ::testing::TestParamInfo<Case>& param_info) { return param_info.param.name; });

// Code 13 ends with enter and 27 with escape; code 10 reports line_feed even as the first key of
// an empty field.
TEST(FieldEditing, EnterAndEscEndTheField) {
    EXPECT_EQ(feed(keys("1") + std::vector<int>{13}, false).last, Outcome::enter);
    EXPECT_EQ(feed(keys("1") + std::vector<int>{27}, true).last, Outcome::escape);
    EXPECT_EQ(feed({10}, true).last, Outcome::line_feed);
}

// Each text is typed through the real field's rules, then read as the longest prefix that forms a
// number, 0 when none does: "1.2.3" reads 1.2 and "5-3" reads 5.
TEST(FieldEditing, RealValueIsTheLongestValidPrefix) {
    const struct { const char* text; double value; } cases[] = {
        {"", 0.0}, {"-", 0.0}, {".", 0.0}, {"-.5", -0.5}, {"1.2.3", 1.2},
        {"--5", 0.0}, {"0.000001", 1e-6}, {"-0.75", -0.75}, {"5-3", 5.0},
    };
    for (const auto& c : cases) {
        field::Text text;
        for (const char* p = c.text; *p; ++p) field::apply_key(text, *p, true);
        EXPECT_DOUBLE_EQ(field::real_value(text), c.value) << c.text;
    }
}

// The long real fields of the figure's parameters take exponents and texts
// up to the longest decimal.
TEST(FieldEditing, LongRealFieldsTakeExponentsAndLongTexts) {
    // "1e+5x/" keeps the exponent and refuses 'x' and '/' with two bells; with 1205 sevens typed
    // and five refused, the two expectations together require long_real_limit to be 1200.
    const struct { std::string typed, text; int bells; } cases[] = {
        {"2.5E-100", "2.5E-100", 0},
        {"1e+5x/", "1e+5", 2},
        {"0.1234567890123456789", "0.1234567890123456789", 0},
        {std::string(1205, '7'), std::string(field::long_real_limit, '7'), 5},
    };
    for (const auto& c : cases) {
        field::Text text;
        int bells = 0;
        // The comparison yields a bool, so each refused key adds exactly one to bells.
        for (char k : c.typed) bells += field::apply_long_real_key(text, k) == Outcome::refused;
        EXPECT_EQ(text.chars, c.text);
        EXPECT_EQ(bells, c.bells) << c.typed;
    }
}

// Texts of the old kind are read as far as they form a number; exponents and
// longer texts only as whole decimals a double holds.
TEST(FieldEditing, RealTextStandsWhenPlainOrAWholeDecimal) {
    // A plain text always stands, since it is read only as far as it forms a number; a text that
    // is not plain stands only when the whole of it is a decimal a double holds, so "1e", "1e5e3"
    // and "1e400" do not.
    const struct { std::string text; bool plain, stands; } cases[] = {
        {"1.2.3", true, true}, {"-", true, true}, {"", true, true},
        {"1e-30", false, true}, {"-2.5E+100", false, true},
        {"0.12345678901234567890123", false, true},
        {"1e", false, false}, {"1e5e3", false, false}, {"1.2.3e4", false, false},
        {"1e400", false, false}, {"--1234567890123456789", false, false},
    };
    for (const auto& c : cases) {
        field::Text text;
        text.chars = c.text;
        EXPECT_EQ(field::is_plain_real(text), c.plain) << c.text;
        EXPECT_EQ(field::real_text_stands(text), c.stands) << c.text;
    }
}

// Every character, '/' included, is accepted while typing; the check comes later: the numerator
// must be an integer and the denominator nonzero, and "1/12345678" fails where the seven-digit
// denominator 9999999 stands.
TEST(FieldEditing, AngleFieldsTakeFractions) {
    const struct { std::string text; bool stands; double value; } cases[] = {
        {"1/3", true, 1.0 / 3.0}, {"-7/15", true, -7.0 / 15.0}, {"0.25", true, 0.25},
        {"123456789/9999999", true, 123456789.0 / 9999999.0},
        {"1/0", false, 0}, {"1/2/3", false, 0}, {"1.5/3", false, 0}, {"/3", false, 0},
        {"1/", false, 0}, {"1/12345678", false, 0},
    };
    for (const auto& c : cases) {
        field::Text text;
        for (char k : c.text) EXPECT_EQ(field::apply_angle_key(text, k), Outcome::edited) << c.text;
        EXPECT_EQ(field::angle_text_stands(text), c.stands) << c.text;
        if (c.stands) {
            // Compares exactly, because the expected quotient is computed from the same two
            // integers.
            EXPECT_EQ(field::angle_value(text), c.value) << c.text;
        }
    }
    field::Text real;
    EXPECT_EQ(field::apply_key(real, '/', true), Outcome::refused);  // other real fields refuse it
}

// With a width of 18, the 20-character text drops its first two characters and shows its end;
// shorter texts are shown whole.
TEST(FieldEditing, LongTextShowsItsEnd) {
    field::Text text;
    text.chars = "0.123456789012345678";
    EXPECT_EQ(field::visible_part(text, 18), "123456789012345678");
    text.chars = "-0.5";
    EXPECT_EQ(field::visible_part(text, 18), "-0.5");
}

TEST(FieldEditing, IntValues) {
    field::Text text;
    EXPECT_EQ(field::int_value(text), 0);
    for (char c : std::string("999999")) field::apply_key(text, c, false);
    EXPECT_EQ(field::int_value(text), 999999);
}

// Here '-' and Backspace on an empty text ring the bell, a seventh digit is dropped, and {0, 75}
// deletes nothing; cell_value clips 999999 to 32767.
TEST(FieldEditing, CellNumberClipsAndRefuses) {
    EXPECT_EQ(feed(keys("12-"), false, true).bells, 1);
    EXPECT_EQ(feed(std::vector<int>{bksp}, false, true).bells, 1);
    EXPECT_EQ(feed(keys("1234567"), false, true).text, "123456");
    EXPECT_EQ(feed(std::vector<int>{0, 75}, false, true).text, "");  // Left is no deletion here

    field::Text text;
    EXPECT_EQ(field::cell_value(text), 0);
    for (char c : std::string("999999")) field::apply_cell_key(text, c);
    EXPECT_EQ(field::cell_value(text), 32767);
}

}  // namespace
