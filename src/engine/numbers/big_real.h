// engine/numbers: numbers beyond the double for deep figures: reals of many
// bits (MPFR) and complex numbers with an exponent of their own. Uses no
// other code of the system.
//
// A real number of many bits (MPFR) for the exact windows and reference
// orbits of deep figures, released on every way out.
#pragma once

#include <mpfr.h>

#include <string>

class BigReal {
public:
    explicit BigReal(long bits);
    BigReal(const BigReal& other);
    BigReal& operator=(const BigReal& other);
    ~BigReal();

    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }
    long bits() const { return static_cast<long>(mpfr_get_prec(value_)); }

    void set(double v) { mpfr_set_d(value_, v, MPFR_RNDN); }
    // A decimal as exact_decimal accepts it; false (value untouched) otherwise.
    bool set(const std::string& decimal);
    double to_double() const { return mpfr_get_d(value_, MPFR_RNDN); }
    // Scientific notation with `digits` significant digits: "-1.2345e-67".
    std::string to_decimal(int digits) const;

private:
    mpfr_t value_;
};

// A point of an orbit of z^2 + c in many bits, with room for one step.
struct BigOrbit {
    BigReal x, y, x2, y2, t;
    explicit BigOrbit(long bits) : x(bits), y(bits), x2(bits), y2(bits), t(bits) {}
    void step(const BigReal& cr, const BigReal& ci);
    double norm() const;  // |z|^2 as a double
};

// Longest decimal that a figure takes whole: a sound bound on the digits a
// command file or a figure file may hand over; a value may fill a command
// file's whole line.
constexpr size_t longest_exact_decimal = 65536;

// Whether `text` is a plain finite decimal, [+-]digits[.digits][e[+-]digits]
// with at least one digit, no longer than longest_exact_decimal, and with an
// exponent that stays within +-100000.
bool is_exact_decimal(const std::string& text);

// Decimal digits that tell apart values `spacing` apart at magnitude
// `magnitude` (both as powers of two, from mpfr_get_exp), plus `extra`.
int digits_for(long magnitude_exp, long spacing_exp, int extra);
