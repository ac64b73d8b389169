// A complex number with an exponent of its own, (re + i im) * 2^exp, for
// the differences and derivatives of deep JSet orbits: next to the critical
// point they square into values that no double holds. Both parts share the
// exponent. The larger part is kept between 2^-400 and 2^400 (rescaled only
// when it leaves that range), so that the products of two never leave the
// double range. Scaling by a power of two is exact: sums and products round
// as the doubles they stand for would, wherever those doubles are normal.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace wide {

constexpr double upper = 0x1p400, lower = 0x1p-400;
// Below 2^lowest_exp a number counts as 0: an orbit that keeps passing the
// critical point squares its difference again and again.
constexpr int lowest_exp = -(1 << 24);

// A perturbed difference below 2^wide_below_exp steps in wide numbers: its
// square or its product with the point's offset would otherwise leave the
// doubles, and where the orbit passes next to 0, e^2 + dc decides where it
// goes. Above it both terms of a step are normal doubles.
constexpr int wide_below_exp = -400;
constexpr double wide_below = 0x1p-400;
// Such a difference next to a reference value above linear_above is below
// 2^-70 of it: its square counts for nothing, and it steps linearly.
constexpr double linear_above = 0x1p-330;

// 2^k for -1022 <= k <= 1023, built from its bits.
inline double power_of_two(int k) {
    const uint64_t bits = static_cast<uint64_t>(k + 1023) << 52;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// floor(log2 |v|) of a normal double, from its bits (-1023 for 0).
inline int exponent_of(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return static_cast<int>((bits >> 52) & 0x7ff) - 1023;
}

// v * 2^k for |v| below 2^401 (0 or subnormal where the result is).
inline double scaled(double v, int k) {
    if (k >= -1022) return k <= 1023 ? v * power_of_two(k) : std::ldexp(v, k);
    if (k < -2044) return 0.0 * v;
    return v * power_of_two(k + 1022) * power_of_two(-1022);
}

}  // namespace wide

struct WideComplex {
    double re = 0.0, im = 0.0;
    int exp = 0;

    static WideComplex of(double re, double im, int exp = 0) {
        return WideComplex{re, im, exp}.kept_in_range();
    }
    bool is_zero() const { return re == 0.0 && im == 0.0; }
    double larger_part() const {
        const double a = std::fabs(re), b = std::fabs(im);
        return a > b ? a : b;
    }
    // The same number with the larger part in [0.5, 1).
    WideComplex normalised() const {
        const double size = larger_part();
        if (size == 0.0) return {};
        int k = 0;
        std::frexp(size, &k);
        return {std::ldexp(re, -k), std::ldexp(im, -k), exp + k};
    }
    WideComplex kept_in_range() const {
        if (exp < wide::lowest_exp) return {};
        const double size = larger_part();
        return size > wide::upper || (size < wide::lower && size != 0.0) ? normalised() : *this;
    }
    WideComplex doubled() const { return {2.0 * re, 2.0 * im, exp}; }
    // Times the double ar + i ai.
    WideComplex times(double ar, double ai) const {
        return WideComplex{re * ar - im * ai, re * ai + im * ar, exp}.kept_in_range();
    }
    // The parts as doubles: 0 below the double range.
    double real() const { return wide::scaled(re, exp); }
    double imag() const { return wide::scaled(im, exp); }
    // A bound of log2 |v|: |v| < 2^log2_bound().
    int log2_bound() const { return exp + wide::exponent_of(larger_part()) + 2; }
    // |v|^2 as a double; 0 below the normal doubles (subnormal arithmetic is
    // slow, and a derivative that small decides nothing).
    double norm() const {
        const int k = 2 * exp;
        const double n = re * re + im * im;
        return k >= -1022 && k <= 1023 ? n * wide::power_of_two(k) : k > 0 ? std::ldexp(n, k) : 0.0;
    }
    // Whether the larger part reaches 2^lowest_exp.
    bool reaches(int lowest_exp) const {
        const double size = larger_part();
        const int k = exp - lowest_exp;
        if (size == 0.0) return false;
        return k > 400 || (k > -400 && size * wide::power_of_two(k) >= 1.0);
    }
};

inline WideComplex operator+(const WideComplex& a, const WideComplex& b) {
    if (a.is_zero()) return b;
    if (b.is_zero()) return a;
    if (a.exp < b.exp) return b + a;
    const int k = b.exp - a.exp;  // b aligned to a's exponent; far below it, b counts for nothing
    if (k < -1022) return a;
    const double f = wide::power_of_two(k);
    return WideComplex{a.re + b.re * f, a.im + b.im * f, a.exp}.kept_in_range();
}

inline WideComplex operator*(const WideComplex& a, const WideComplex& b) {
    return WideComplex{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re, a.exp + b.exp}
        .kept_in_range();
}

// |a| < |b|.
inline bool smaller(const WideComplex& a, const WideComplex& b) {
    const double a2 = a.re * a.re + a.im * a.im, b2 = b.re * b.re + b.im * b.im;
    if (a2 == 0.0 || b2 == 0.0) return a2 < b2;
    const int k = b.exp - a.exp;
    if (k > 800) return true;
    if (k < -800) return false;
    const double f = wide::power_of_two(k);
    return a2 < b2 * f * f;
}
