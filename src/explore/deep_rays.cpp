// External rays over a deep figure. The points are solved by the same Newton
// steps as in doubles, but held in the deep window's precision, and the
// derivative as a double with an exponent of its own. The angle is an exact
// fraction, so that its 2^n-fold stays exact however long the orbit runs;
// a ray ends where it comes to rest, within a pixel of where it lands.
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>

#include "engine/big_real.h"
#include "engine/deep_window.h"
#include "engine/figure_state.h"
#include "explore/rays.h"
#include "platform/keyboard.h"

namespace {

// The potential reaches 2^-1074 after some 1080 steps: an orbit that has
// not escaped well after that is taken as a point inside the set.
constexpr int deep_escape_limit = 2048;
// A step that moves the point less than this (in pixels) leaves well under
// a pixel to go (the potential shrinks by 2% a step), also near a cusp,
// where a ray comes in ever more slowly.
constexpr double rest_pixels = 0.0001;
// The derivative is kept below 2^derivative_exp times 2^exp.
constexpr int derivative_exp = 500;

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

// The escaped orbit: z_n as doubles, its derivative dm * 2^d_exp, and n.
struct DeepEscape {
    std::complex<double> z, dm;
    int d_exp = 0, n = 0;
};

class DeepTracer : public RayTracer {
public:
    DeepTracer(bool mset, double t)
        : mset_(mset), angle_(exact_ray_angle(t)), x_(deep.bits), y_(deep.bits), cr_(deep.bits),
          ci_(deep.bits), step_(deep.bits), orbit_(deep.bits) {
        if (mset_) return;
        exact_field_value(ExactField::c_real, cr_);
        exact_field_value(ExactField::c_imag, ci_);
    }

    void start(double g) override {
        const ray_point guess = std::polar(std::exp(g), ray_two_pi * turns(0));
        x_.set(guess.real());
        y_.set(guess.imag());
    }

    // Newton's method on the point until the error stops improving, as in
    // doubles; a NaN error ends the solve as a failure.
    void solve(double g) override {
        double err_prev = 100.0;  // the first error to beat
        for (;;) {
            DeepEscape e;
            if (!escape(e)) {
                report_ray_failure();
                return;
            }
            const double e_g = std::ldexp(g, e.n) - std::log(std::abs(e.z));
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
    void position(double& x, double& y) const override {
        x = deep.half_cols + pixels(x_, deep.x_center, deep.dx);
        y = deep.half_rows - pixels(y_, deep.y_center, deep.dy);
    }

    bool ends_here() override {
        if (keyboard::key_waiting()) {
            const int code = keyboard::read_raw();
            if (code == 27 || code == 13) {
                stopped_ = true;
                return true;
            }
        }
        double x = 0.0, y = 0.0;
        position(x, y);
        const bool at_rest = walked_ && std::hypot(x - last_x_, y - last_y_) < rest_pixels;
        last_x_ = x;
        last_y_ = y;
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

    // MSet: the orbit of 0 for c = the point (started at z_1 = c, with
    // dz/dc = 1); JSet: the orbit of the point for the figure's c.
    bool escape(DeepEscape& e) {
        mpfr_set(orbit_.x.get(), x_.get(), MPFR_RNDN);
        mpfr_set(orbit_.y.get(), y_.get(), MPFR_RNDN);
        const BigReal& cr = mset_ ? x_ : cr_;
        const BigReal& ci = mset_ ? y_ : ci_;
        e.dm = 1.0;
        for (;;) {
            e.z = {orbit_.x.to_double(), orbit_.y.to_double()};
            if (std::norm(e.z) >= ray_escape_radius2) return true;
            if (e.n == deep_escape_limit) return false;
            e.dm = 2.0 * e.z * e.dm + (mset_ ? std::ldexp(1.0, -e.d_exp) : 0.0);
            if (std::abs(e.dm) > std::ldexp(1.0, derivative_exp)) {
                e.dm = std::ldexp(1.0, -derivative_exp) * e.dm;
                e.d_exp += derivative_exp;
            }
            orbit_.step(cr, ci);
            ++e.n;
        }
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

    bool mset_;
    RayAngle angle_;
    BigReal x_, y_, cr_, ci_;  // the point, and the JSet's c
    mutable BigReal step_;
    BigOrbit orbit_;
    bool stopped_ = false, walked_ = false;
    double last_x_ = 0.0, last_y_ = 0.0;
};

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
    walk_ray(tracer, g_max + 1.0, g_max, g_min);
    return !tracer.stopped();
}

bool deep_jset_ray(double t, double g_max, double g_min) {
    DeepTracer tracer(false, t);
    walk_ray(tracer, g_max, g_max, g_min);
    return !tracer.stopped();
}
