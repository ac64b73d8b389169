// The short real form: N significant digits, in fixed notation for ordinary
// magnitudes and as mantissa, capital E and a three-digit exponent otherwise,
// with trailing zeros of the fraction (and then a trailing point) dropped.
#include "explore/short_real.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Drops trailing zeros of the fraction in text[0..end), then a lone point;
// returns the new end.
size_t trim_fraction(std::string& text, size_t end) {
    if (text.find('.') >= end) return end;
    while (end > 0 && text[end - 1] == '0') --end;
    if (end > 0 && text[end - 1] == '.') --end;
    return end;
}

std::string fixed_form(double x, int digits) {
    // The decimal exponent after rounding to `digits` places decides how many
    // decimals keep `digits` significant ones.
    char scratch[64];
    std::snprintf(scratch, sizeof scratch, "%.*e", digits - 1, x);
    const int exponent = std::atoi(std::strchr(scratch, 'e') + 1);
    const int decimals = exponent >= digits - 1 ? 0 : digits - 1 - exponent;
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    std::string result = text;
    result.resize(trim_fraction(result, result.size()));
    return result;
}

}  // namespace

std::string exponent_real(double x, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*E", digits - 1, x);
    std::string result = text;
    const size_t e = result.find('E');
    if (e == std::string::npos) return result;  // inf or nan
    const int exponent = std::atoi(result.c_str() + e + 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return result.substr(0, trim_fraction(result, e)) + tail;
}

std::string short_real(double x, int significant_digits) {
    const int digits = significant_digits < 1 ? 1 : significant_digits;
    if (x == 0.0) return "0";
    const double magnitude = std::fabs(x);
    if (magnitude > 1e-5 && magnitude < std::pow(10.0, digits)) return fixed_form(x, digits);
    return exponent_real(x, digits);
}
