// The editing rules of the numeric input fields, apart from the screen: what
// one key code does to the text being typed.
#pragma once

#include <string>

namespace field {

constexpr int int_limit = 6;    // characters of an integer field (999999 at most)
constexpr int real_limit = 18;  // characters of a real field, and its input area
// A long real field (the figure's parameters) takes longer texts, scrolled
// within the area: as many characters as a figure keeps of an exact decimal.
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
// then delete, like Backspace).
Outcome apply_key(Text& text, int code, bool real_field);

// One key code of a long real field: a real field that also takes e, E and
// + for an exponent, and up to long_real_limit characters.
Outcome apply_long_real_key(Text& text, int code);

// One key code of a ray angle field: a real field that also takes the
// slash of a fraction p/q.
Outcome apply_angle_key(Text& text, int code);

// One key code of the bare cell number: digits and Backspace only.
Outcome apply_cell_key(Text& text, int code);

// A real text of at most real_limit signs, points and digits: read as far as
// it forms a number, as the field always did. Any other text (an exponent,
// or longer than the area) counts only as a whole decimal.
bool is_plain_real(const Text& text);
// Whether Enter may store a long real field's text: a plain one, or a
// decimal that a double holds (at most 1e300 in size).
bool real_text_stands(const Text& text);

// A fraction [-]p/q, p of at most 9 digits, q of at most 7 and not 0: its
// double stands for p/q itself, since two fractions of denominators below
// 10^7 lie more than 10^-14 apart (the deep rays take the angle back as the
// simplest fraction within half a unit of its 16th decimal). False for any
// other text.
bool read_fraction(const Text& text, double& value);
// Whether Enter may store an angle text: one without a slash, or a fraction.
bool angle_text_stands(const Text& text);

// The value of a finished text.
int int_value(const Text& text);        // decimal digits; 0 when empty
double real_value(const Text& text);    // longest valid prefix; 0 when none
double angle_value(const Text& text);   // a fraction's value, else real_value
int cell_value(const Text& text);       // decimal digits, at most 32767

// The part of the text the input area shows: its end, so that the character
// typed last is always in sight.
std::string visible_part(const Text& text, int area_width);

}  // namespace field
