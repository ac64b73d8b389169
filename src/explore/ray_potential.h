// A ray's potential over a deep figure, with an exponent of its own: near
// a minibrot of period p the potentials on the screen are some 2^-p, and a
// ray comes in to a root at potentials far below what a double holds.
#pragma once

#include <cmath>

struct RayPotential {
    double m = 0.5;  // in [0.5, 1)
    long e = 0;      // the potential is m 2^e

    static RayPotential of(double g) {
        int e = 0;
        const double m = std::frexp(g, &e);
        return {m, e};
    }
    // Rounded as the double g f is where doubles hold it.
    RayPotential times(double f) const {
        RayPotential p = of(m * f);
        p.e += e;
        return p;
    }
    RayPotential halved(long k) const { return {m, e - k}; }
    // g 2^n as a double (infinite or 0 beyond the double range).
    double scaled(long n) const {
        const long k = e + n;
        return std::ldexp(m, k > 4096 ? 4096 : k < -4096 ? -4096 : static_cast<int>(k));
    }
    bool operator<(const RayPotential& o) const { return e < o.e || (e == o.e && m < o.m); }
    bool operator==(const RayPotential& o) const { return e == o.e && m == o.m; }
    bool operator!=(const RayPotential& o) const { return !(*this == o); }
};
