/*
 * Formats a BigReal for a limited number of screen columns. It tries fixed or exponent form at the
 * requested digits and drops trailing fraction zeros. While the text is too wide it cuts digits by
 * the overshoot, and it switches to exponent form once fixed form has no places left to give up.
 */
#include "engine/numbers/screen_decimal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::string formatted(const char* format, int precision, const BigReal& value) {
    const int size = mpfr_snprintf(nullptr, 0, format, precision, value.get());
    std::vector<char> text(static_cast<size_t>(size) + 1);
    mpfr_snprintf(text.data(), text.size(), format, precision, value.get());
    return text.data();
}

// "1.500e-05" -> "1.5e-05", "2.000" -> "2".
std::string without_trailing_zeros(const std::string& text) {
    const size_t point = text.find('.');
    if (point == std::string::npos) return text;
    // find returns npos when there is no exponent, and min turns that into the text's end.
    const size_t exponent = std::min(text.find('e'), text.size());
    size_t end = exponent;
    while (end > point + 1 && text[end - 1] == '0') --end;
    // When every fraction digit was zero the point goes too, so "2.000" becomes "2".
    if (end == point + 1) end = point;
    return text.substr(0, end) + text.substr(exponent);
}

}  // namespace

std::string screen_decimal(const BigReal& value, int digits, size_t columns) {
    if (mpfr_zero_p(value.get())) return "0";
    const double magnitude = std::fabs(mpfr_get_d(value.get(), MPFR_RNDN));
    bool fixed = magnitude >= 1e-3 && magnitude < 1e15;
    // Digits before the point less one: 0 for 1.5, -3 for 0.0015.
    const int leading = fixed ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    int wanted = digits < 1 ? 1 : digits;
    for (;;) {
        // These are the places after the point that give `wanted` significant digits: 4 wanted at
        // 123.4 (leading 2) gives 1.
        const int places = wanted - 1 - leading;
        const std::string text = without_trailing_zeros(
            fixed ? formatted("%.*Rf", places > 0 ? places : 0, value) : formatted("%.*Re", wanted - 1, value));
        if (text.size() <= columns) return text;
        if (fixed && places <= 0) {
            fixed = false;  // too many digits before the point for fixed form
            continue;
        }
        if (wanted == 1) return text;
        const int excess = static_cast<int>(text.size() - columns);
        // Shrinks by the overshoot in characters: 12 characters in 10 columns drops 2 digits,
        // never below 1.
        wanted = wanted - excess > 1 ? wanted - excess : 1;
    }
}
