// The editing rules of the numeric input fields, apart from the screen: what
// one key code does to the text being typed.
#pragma once

namespace field {

constexpr int int_limit = 6;    // characters of an integer field (999999 at most)
constexpr int real_limit = 18;  // characters of a real field

// The text typed so far: a zeroed buffer of 20 characters, always terminated.
struct Text {
    char chars[20] = {};
    int length = 0;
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

// One key code of the bare cell number: digits and Backspace only.
Outcome apply_cell_key(Text& text, int code);

// The value of a finished text.
int int_value(const Text& text);        // decimal digits; 0 when empty
double real_value(const Text& text);    // longest valid prefix; 0 when none
int cell_value(const Text& text);       // decimal digits, at most 32767

}  // namespace field
