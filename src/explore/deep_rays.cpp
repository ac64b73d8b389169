// External rays over a deep figure. The points are solved by the same Newton
// steps as in doubles, but held in the deep window's precision, and the
// derivative as a double with an exponent of its own. The angle is an exact
// fraction, so that its 2^n-fold stays exact however long the orbit runs;
// a ray ends where it comes to rest, within a pixel of where it lands.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>

#include "engine/big_real.h"
#include "engine/deep_window.h"
#include "engine/figure_state.h"
#include "explore/ray_potential.h"
#include "explore/ray_reference.h"
#include "explore/rays.h"
#include "platform/keyboard.h"

namespace {

// The potential reaches 2^-1074 after some 1080 steps: an orbit that has
// not escaped well after the steps its potential asks for is taken as a
// point inside the set.
constexpr int least_escape_limit = 2048;
constexpr long escape_margin = 1024;
// A step that moves the point less than this (in pixels) leaves well under
// a pixel to go (the potential shrinks by 2% a step), also near a cusp,
// where a ray comes in ever more slowly.
constexpr double rest_pixels = 0.0001;
// Potentials down to 2^-lowest_potential_exp, escape times of a million
// steps as the deep figures' escape stage takes at most.
constexpr long lowest_potential_exp = 1L << 20;

// The simplest fraction in [a / b, c / d], by continued fractions.
RayAngle simplest_between(uint64_t a, uint64_t b, uint64_t c, uint64_t d) {
    const uint64_t whole = a / b;
    if (whole * b == a) return {whole, 1};
    if ((whole + 1) * d <= c) return {whole + 1, 1};
    // Both ends lie in (whole, whole + 1): the fraction is whole + 1 / y for
    // the simplest y between the inverses of what is left.
    const RayAngle y = simplest_between(d, c - whole * d, b, a - whole * b);
    return {whole * y.p + y.q, y.p};
}

// The steps an orbit may take to reach the escape bound at potential g.
int escape_limit(const RayPotential& g) {
    const long wanted = escape_margin - g.e;
    return static_cast<int>(std::max(static_cast<long>(least_escape_limit), wanted));
}

class DeepTracer {
public:
    DeepTracer(bool mset, double t)
        : angle_(exact_ray_angle(t)), reference_(mset), x_(deep.bits), y_(deep.bits), step_(deep.bits) {}

    void start(const RayPotential& g) {
        const ray_point guess = std::polar(std::exp(g.scaled(0)), ray_two_pi * turns(0));
        x_.set(guess.real());
        y_.set(guess.imag());
    }

    // Newton's method on the point until the error stops improving, as in
    // doubles; a NaN error ends the solve as a failure.
    void solve(const RayPotential& g) {
        double err_prev = 100.0;  // the first error to beat
        for (;;) {
            DeepEscape e;
            if (!reference_.escape(offset(), escape_limit(g), e)) {
                report_ray_failure();
                return;
            }
            const double e_g = g.scaled(e.n) - std::log(std::abs(e.z));
            double e_a = ray_two_pi * turns(e.n) - std::atan2(e.z.imag(), e.z.real());
            e_a -= ray_two_pi * std::floor(e_a / ray_two_pi + 0.5);  // into [-pi, pi)
            const double err = e_g * e_g + e_a * e_a;
            if (!(err < err_prev)) {
                if (!(err <= ray_accepted_error)) report_ray_failure();
                return;
            }
            const std::complex<double> move = e.z * std::complex<double>(e_g, e_a) / e.dm;
            add_scaled(x_, move.real(), -e.d_exp);
            add_scaled(y_, move.imag(), -e.d_exp);
            err_prev = err;
        }
    }

    // Pixels from the exact centre, which sits at (maxx / 2, maxy / 2).
    RayPixel position() const {
        return {deep.half_cols + pixels(x_, deep.x_center, deep.dx),
                deep.half_rows - pixels(y_, deep.y_center, deep.dy)};
    }

    // Asked after each drawn segment: true ends the ray there, on Esc or
    // Enter or where the ray has come to rest.
    bool ends_here() {
        if (keyboard::key_waiting()) {
            const int code = keyboard::read_raw();
            if (code == 27 || code == 13) {
                stopped_ = true;
                return true;
            }
        }
        const RayPixel at = position();
        const bool at_rest = walked_ && std::hypot(at.x - last_.x, at.y - last_.y) < rest_pixels;
        last_ = at;
        walked_ = true;
        return at_rest;
    }

    bool stopped() const { return stopped_; }

private:
    // The angle 2^n t in turns, in [0, 1).
    double turns(int n) const {
        uint64_t r = angle_.p;
        for (int k = 0; k < n; ++k) r = 2 * r % angle_.q;
        return static_cast<double>(r) / static_cast<double>(angle_.q);
    }

    // The point minus the exact centre.
    RayOffset offset() const {
        long ex = 0, ey = 0;
        mpfr_sub(step_.get(), x_.get(), deep.x_center.get(), MPFR_RNDN);
        const bool x_zero = mpfr_zero_p(step_.get());
        const double mx = mpfr_get_d_2exp(&ex, step_.get(), MPFR_RNDN);
        mpfr_sub(step_.get(), y_.get(), deep.y_center.get(), MPFR_RNDN);
        const bool y_zero = mpfr_zero_p(step_.get());
        const double my = mpfr_get_d_2exp(&ey, step_.get(), MPFR_RNDN);
        if (x_zero) return {0.0, my, ey};
        if (y_zero) return {mx, 0.0, ex};
        const long exp = std::max(ex, ey);
        return {std::ldexp(mx, static_cast<int>(std::max(ex - exp, -4000L))),
                std::ldexp(my, static_cast<int>(std::max(ey - exp, -4000L))), exp};
    }

    void add_scaled(BigReal& v, double amount, int exp) {
        mpfr_set_d(step_.get(), amount, MPFR_RNDN);
        mpfr_mul_2si(step_.get(), step_.get(), exp, MPFR_RNDN);
        mpfr_add(v.get(), v.get(), step_.get(), MPFR_RNDN);
    }

    double pixels(const BigReal& v, const BigReal& centre, const BigReal& spacing) const {
        mpfr_sub(step_.get(), v.get(), centre.get(), MPFR_RNDN);
        mpfr_div(step_.get(), step_.get(), spacing.get(), MPFR_RNDN);
        return step_.to_double();
    }

    RayAngle angle_;
    RayReference reference_;
    BigReal x_, y_;  // the point
    mutable BigReal step_;
    bool stopped_ = false, walked_ = false;
    RayPixel last_{0.0, 0.0};
};

// The lowest potential of the walk: a Gmin at or below the deep default
// lets the ray come in below the doubles, to where it comes to rest.
RayPotential lowest_potential(double g_min) {
    if (g_min <= deep_ray_g_min) return {0.5, 1 - lowest_potential_exp};
    return RayPotential::of(g_min);
}

// As walk_ray: the approach from g_start to g_max, then the drawn descent
// to g_min, until the ray comes to rest or a key stops it.
void walk_deep_ray(DeepTracer& tracer, RayPotential g_start, RayPotential g_max, RayPotential g_min) {
    ray_failed = 0;
    tracer.start(g_start);
    for (RayPotential g = g_start;;) {
        tracer.solve(g);
        if (ray_failed) return;
        if (g == g_max) break;
        g = std::max(g.times(0.9), g_max);
    }
    RayPen pen;
    pen.start(tracer.position());
    for (RayPotential g = g_max; g != g_min;) {
        g = std::max(g.times(0.98), g_min);
        tracer.solve(g);
        if (ray_failed) return;  // the failed point is not drawn
        pen.line_to(tracer.position());
        if (tracer.ends_here()) return;
    }
}

}  // namespace

RayAngle exact_ray_angle(double t) {
    // The fraction of a turn to 16 decimals, m / 10^16, as printf rounds it.
    char text[32];
    std::snprintf(text, sizeof text, "%.16f", t - std::floor(t));
    const uint64_t m = std::strtoull(text, nullptr, 10) * 10000000000000000ULL +
                       std::strtoull(text + 2, nullptr, 10);
    if (m == 0) return {0, 1};
    constexpr uint64_t unit = 20000000000000000ULL;  // half units of the 16th decimal
    const RayAngle a = simplest_between(2 * m - 1, unit, 2 * m + 1, unit);
    return {a.p % a.q, a.q};
}

bool deep_mset_ray(double t, double g_max, double g_min) {
    DeepTracer tracer(true, t);
    walk_deep_ray(tracer, RayPotential::of(g_max + 1.0), RayPotential::of(g_max), lowest_potential(g_min));
    return !tracer.stopped();
}

bool deep_jset_ray(double t, double g_max, double g_min) {
    DeepTracer tracer(false, t);
    walk_deep_ray(tracer, RayPotential::of(g_max), RayPotential::of(g_max), lowest_potential(g_min));
    return !tracer.stopped();
}
