// The editing rules of the numeric input fields.
#include "screen/field_editing.h"

#include <cstdlib>

namespace field {

namespace {

bool append(Text& text, int code, int limit) {
    if (text.length >= limit) return false;
    text.chars[text.length++] = static_cast<char>(code);
    text.chars[text.length] = '\0';
    return true;
}

bool remove_last(Text& text) {
    if (text.length == 0) return false;
    text.chars[--text.length] = '\0';
    return true;
}

}  // namespace

Outcome apply_key(Text& text, int code, bool real_field) {
    const bool digit = code >= '0' && code <= '9';
    const bool sign_or_point = code == '-' || code == '.';
    if (digit || (real_field && sign_or_point)) {
        text.typed = true;
        return append(text, code, real_field ? real_limit : int_limit) ? Outcome::edited
                                                                      : Outcome::refused;
    }
    switch (code) {
    case 8: case 75: case 83:  // Backspace, and the scan codes of Left and Delete
        return remove_last(text) ? Outcome::edited : Outcome::refused;
    case 13: return Outcome::enter;
    case 27: return Outcome::escape;
    case 10: return Outcome::line_feed;
    default: return Outcome::refused;
    }
}

Outcome apply_cell_key(Text& text, int code) {
    if (code >= '0' && code <= '9')
        return append(text, code, int_limit) ? Outcome::edited : Outcome::refused;
    switch (code) {
    case 8: return remove_last(text) ? Outcome::edited : Outcome::refused;
    case 13: return Outcome::enter;
    case 27: return Outcome::escape;
    case 10: return Outcome::line_feed;
    default: return Outcome::refused;
    }
}

int int_value(const Text& text) { return std::atoi(text.chars); }

double real_value(const Text& text) { return std::strtod(text.chars, nullptr); }

int cell_value(const Text& text) {
    const int value = std::atoi(text.chars);
    return value > 32767 ? 32767 : value;
}

}  // namespace field
