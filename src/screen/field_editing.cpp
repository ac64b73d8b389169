// The editing rules of the numeric input fields.
#include "screen/field_editing.h"

#include <cmath>
#include <cstdlib>

#include "engine/numbers/big_real.h"

namespace field {

namespace {

// Refuses once the text already holds `limit` characters: with int_limit 6, a seventh digit is
// refused and the text is unchanged.
bool append(Text& text, int code, int limit) {
    if (static_cast<int>(text.chars.size()) >= limit) return false;
    text.chars += static_cast<char>(code);
    return true;
}

bool remove_last(Text& text) {
    if (text.chars.empty()) return false;
    text.chars.pop_back();
    return true;
}

bool is_exponent_sign(int code) { return code == 'e' || code == 'E' || code == '+'; }

}  // namespace

// Digits are taken in every field, '-' and '.' only in real ones, anywhere in the text; `typed` is
// set before the limit check, so even a refused character makes Enter store.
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

// Any code other than digits, signs, point and exponent signs falls through to apply_key as a real
// field, so Backspace, Enter, Esc and line feed behave the same; only the limit differs (1200
// against 18).
Outcome apply_long_real_key(Text& text, int code) {
    const bool digit = code >= '0' && code <= '9';
    const bool real_sign = code == '-' || code == '.' || is_exponent_sign(code);
    if (!digit && !real_sign) return apply_key(text, code, true);
    text.typed = true;
    return append(text, code, long_real_limit) ? Outcome::edited : Outcome::refused;
}

Outcome apply_angle_key(Text& text, int code) {
    if (code != '/') return apply_key(text, code, true);
    text.typed = true;
    return append(text, code, real_limit) ? Outcome::edited : Outcome::refused;
}

// Unlike apply_key, `typed` is never set, and Enter always returns the number read, 0 for an empty
// text.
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

bool is_plain_real(const Text& text) {
    // A text longer than the 18-character area, or holding e, E or +, is not plain.
    if (static_cast<int>(text.chars.size()) > real_limit) return false;
    for (const char c : text.chars)
        if (is_exponent_sign(c)) return false;
    return true;
}

bool real_text_stands(const Text& text) {
    if (is_plain_real(text)) return true;
    // "1e301" is neither plain nor within 1e300, so Enter is refused.
    return is_exact_decimal(text.chars) && std::fabs(real_value(text)) <= 1e300;
}

bool read_fraction(const Text& text, double& value) {
    const std::string& s = text.chars;
    const size_t slash = s.find('/');
    // At most one leading minus is skipped; the sign then applies to p through strtod reading the
    // whole text.
    const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    if (slash == std::string::npos) return false;
    const auto digits_only = [&s](size_t from, size_t to, size_t most) {
        // An empty p or q (to <= from) or one with too many digits fails. Example "-3/8": start 1,
        // slash 2, p "3", q "8".
        if (to <= from || to - from > most) return false;
        for (size_t i = from; i < to; ++i)
            if (s[i] < '0' || s[i] > '9') return false;
        return true;
    };
    if (!digits_only(start, slash, 9) || !digits_only(slash + 1, s.size(), 7)) return false;
    const double q = std::strtod(s.c_str() + slash + 1, nullptr);
    if (q == 0.0) return false;
    // strtod stops at the slash, so "-3/8" reads -3, and -3 / 8 gives -0.375.
    value = std::strtod(s.c_str(), nullptr) / q;
    return true;
}

bool angle_text_stands(const Text& text) {
    double value = 0.0;
    // A text without a slash is left to real_value; one with a slash must form a whole fraction.
    return text.chars.find('/') == std::string::npos || read_fraction(text, value);
}

double angle_value(const Text& text) {
    double value = 0.0;
    return read_fraction(text, value) ? value : real_value(text);
}

int int_value(const Text& text) { return std::atoi(text.chars.c_str()); }

double real_value(const Text& text) { return std::strtod(text.chars.c_str(), nullptr); }

int cell_value(const Text& text) {
    const int value = std::atoi(text.chars.c_str());
    // atoi reads at most six digits here (int_limit), so only 32768..999999 are clamped.
    return value > 32767 ? 32767 : value;
}

std::string visible_part(const Text& text, int area_width) {
    const size_t width = static_cast<size_t>(area_width);
    // Keeps the last characters: "1234567890" in width 8 shows "34567890".
    return text.chars.size() <= width ? text.chars : text.chars.substr(text.chars.size() - width);
}

}  // namespace field
