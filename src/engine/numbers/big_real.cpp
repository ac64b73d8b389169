/*
 * Wraps an MPFR real that carries its own precision and steps a z^2 + c orbit in it. Decimal text
 * enters a BigReal only through set, which first checks it with is_exact_decimal; to_decimal and
 * digits_for turn values back into text.
 */
#include "engine/numbers/big_real.h"

#include <cctype>
#include <cstdlib>
#include <vector>

// mpfr_init2 leaves the value NaN, so it is set to +0 to give every new value a defined start.
BigReal::BigReal(long bits) {
    mpfr_init2(value_, static_cast<mpfr_prec_t>(bits));
    mpfr_set_zero(value_, 1);
}

BigReal::BigReal(const BigReal& other) {
    mpfr_init2(value_, mpfr_get_prec(other.value_));
    mpfr_set(value_, other.value_, MPFR_RNDN);
}

BigReal& BigReal::operator=(const BigReal& other) {
    if (this != &other) {
        // mpfr_set_prec discards the old value, so the precision is adopted first and the copy
        // then lands exactly at the other's bits.
        mpfr_set_prec(value_, mpfr_get_prec(other.value_));
        mpfr_set(value_, other.value_, MPFR_RNDN);
    }
    return *this;
}

BigReal::~BigReal() { mpfr_clear(value_); }

bool BigReal::set(const std::string& decimal) {
    if (!is_exact_decimal(decimal)) return false;
    mpfr_set_str(value_, decimal.c_str(), 10, MPFR_RNDN);
    return true;
}

std::string BigReal::to_decimal(int digits) const {
    if (mpfr_zero_p(value_)) return "0";
    // The first call only measures the length. The second writes into a buffer of that length plus
    // the terminator, and digits - 1 places after the point give `digits` significant digits.
    const int size = mpfr_snprintf(nullptr, 0, "%.*Re", digits - 1, value_);
    std::vector<char> text(static_cast<size_t>(size) + 1);
    mpfr_snprintf(text.data(), text.size(), "%.*Re", digits - 1, value_);
    return text.data();
}

void BigOrbit::step(const BigReal& cr, const BigReal& ci) {
    // x2, y2 and t take everything they need from the old x and y, so updating y before x leaves
    // the new x correct.
    mpfr_sqr(x2.get(), x.get(), MPFR_RNDN);
    mpfr_sqr(y2.get(), y.get(), MPFR_RNDN);
    mpfr_mul(t.get(), x.get(), y.get(), MPFR_RNDN);
    mpfr_mul_2ui(t.get(), t.get(), 1, MPFR_RNDN);
    mpfr_add(y.get(), t.get(), ci.get(), MPFR_RNDN);
    mpfr_sub(x.get(), x2.get(), y2.get(), MPFR_RNDN);
    mpfr_add(x.get(), x.get(), cr.get(), MPFR_RNDN);
}

double BigOrbit::norm() const {
    const double re = x.to_double(), im = y.to_double();
    return re * re + im * im;
}

namespace {

size_t skip_digits(const std::string& text, size_t i) {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i;
}

}  // namespace

bool is_exact_decimal(const std::string& text) {
    if (text.empty() || text.size() > longest_exact_decimal) return false;
    size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    const size_t integer_end = skip_digits(text, i);
    size_t end = integer_end;
    bool any_digit = integer_end > i;
    // Digits may sit on either side of the point: ".5" and "5." pass, a lone "." does not.
    if (end < text.size() && text[end] == '.') {
        const size_t fraction_end = skip_digits(text, end + 1);
        any_digit = any_digit || fraction_end > end + 1;
        end = fraction_end;
    }
    if (!any_digit) return false;
    if (end == text.size()) return true;
    if (text[end] != 'e' && text[end] != 'E') return false;
    size_t e = end + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    const size_t exponent_end = skip_digits(text, e);
    // An exponent needs 1 to 6 digits and must end the text, so strtol below stays in range.
    if (exponent_end == e || exponent_end != text.size() || exponent_end - e > 6) return false;
    return std::labs(std::strtol(text.c_str() + e, nullptr, 10)) <= 100000;
}

int digits_for(long magnitude_exp, long spacing_exp, int extra) {
    const long bits = magnitude_exp - spacing_exp;
    // 0.30103 is log10 2. With magnitude_exp 1 and spacing_exp -100, 101 bits give 30 + 1 digits,
    // plus extra.
    const int digits = static_cast<int>(static_cast<double>(bits) * 0.30103) + 1 + extra;
    return digits < 1 + extra ? 1 + extra : digits;
}
