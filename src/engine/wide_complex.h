// A complex number with an exponent of its own, (re + i im) * 2^exp, for
// the differences and derivatives of deep JSet orbits: next to the critical
// point they square into values that no double holds. Both parts share the
// exponent, chosen so that the larger part lies in [0.5, 1). Scaling by a
// power of two is exact, so sums and products round as the doubles they
// stand for would, wherever those doubles are normal.
#pragma once

#include <cmath>

struct WideComplex {
    double re = 0.0, im = 0.0;
    int exp = 0;

    static WideComplex of(double re, double im, int exp = 0) {
        return WideComplex{re, im, exp}.normalised();
    }
    bool is_zero() const { return re == 0.0 && im == 0.0; }
    WideComplex normalised() const {
        const double size = std::fmax(std::fabs(re), std::fabs(im));
        if (size == 0.0) return {};
        int k = 0;
        std::frexp(size, &k);
        return {std::ldexp(re, -k), std::ldexp(im, -k), exp + k};
    }
    WideComplex doubled() const { return is_zero() ? *this : WideComplex{re, im, exp + 1}; }
    // The parts as doubles: 0 below the double range.
    double real() const { return std::ldexp(re, exp); }
    double imag() const { return std::ldexp(im, exp); }
    // Whether |v| >= 2^lowest_exp (roughly: by the exponent).
    bool reaches(int lowest_exp) const { return !is_zero() && exp > lowest_exp; }
};

inline WideComplex operator+(const WideComplex& a, const WideComplex& b) {
    if (a.is_zero()) return b;
    if (b.is_zero()) return a;
    const int exp = a.exp > b.exp ? a.exp : b.exp;
    return WideComplex{std::ldexp(a.re, a.exp - exp) + std::ldexp(b.re, b.exp - exp),
                       std::ldexp(a.im, a.exp - exp) + std::ldexp(b.im, b.exp - exp), exp}
        .normalised();
}

inline WideComplex operator*(const WideComplex& a, const WideComplex& b) {
    if (a.is_zero() || b.is_zero()) return {};
    return WideComplex{a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re, a.exp + b.exp}
        .normalised();
}

// |a| < |b|.
inline bool smaller(const WideComplex& a, const WideComplex& b) {
    const double a2 = a.re * a.re + a.im * a.im, b2 = b.re * b.re + b.im * b.im;
    if (a2 == 0.0 || b2 == 0.0) return a2 < b2;
    return a2 < std::ldexp(b2, 2 * (b.exp - a.exp));
}
