// The editing rules of the numeric input fields, apart from the screen: what
// one key code does to the text being typed.
#pragma once

#include <string>

namespace field {

constexpr int int_limit = 6;    // characters of an integer field (999999 at most)
constexpr int real_limit = 18;  // the input area of a real field, in characters
// A real field takes longer texts, scrolled within its area: as many
// characters as a figure keeps of an exact decimal.
constexpr int long_real_limit = 1200;

// The text typed so far.
struct Text {
    std::string chars;
    bool typed = false;  // set by every character key, also one refused as too many
};

enum class Outcome {
    edited,     // the text may have changed: redraw it
    refused,    // bell, then redraw
    enter,      // the field ends, storing when `typed` is set
    escape,     // the field ends, nothing stored
    line_feed,  // bell and redraw, then the field ends like Esc
};

// One key code of a prompted field. Extended keys arrive as two codes: the 0
// is refused, the scan code is taken as a character (75 Left and 83 Delete
// then delete, like Backspace). A real field also takes e, E and + for an
// exponent.
Outcome apply_key(Text& text, int code, bool real_field);

// One key code of the bare cell number: digits and Backspace only.
Outcome apply_cell_key(Text& text, int code);

// A real text of at most real_limit signs, points and digits: read as far as
// it forms a number, as the field always did. Any other text (an exponent,
// or longer than the area) counts only as a whole decimal.
bool is_plain_real(const Text& text);
// Whether Enter may store the real text: a plain one, or a decimal that a
// double holds (at most 1e300 in size).
bool real_text_stands(const Text& text);

// The value of a finished text.
int int_value(const Text& text);        // decimal digits; 0 when empty
double real_value(const Text& text);    // longest valid prefix; 0 when none
int cell_value(const Text& text);       // decimal digits, at most 32767

// The part of the text the input area shows: its end, so that the character
// typed last is always in sight.
std::string visible_part(const Text& text, int area_width);

}  // namespace field
