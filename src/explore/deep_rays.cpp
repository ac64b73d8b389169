// External rays over a deep figure. The points are solved by the same Newton
// steps as in doubles, but held in the deep window's precision, their escape
// loops run by perturbation near the window (ray_orbits.h), the derivative
// as a double with an exponent of its own and the potential too. The angle
// is an exact fraction, so that its 2^n-fold stays exact however long the
// orbit runs. The descent's steps grow where the ray moves slowly; a ray
// ends where it comes to rest, within a pixel of where it lands.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
#include "engine/numbers/big_real.h"
#include "explore/deep_ray_record.h"
#include "explore/ray_orbits.h"
#include "explore/ray_potential.h"
#include "explore/rays.h"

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
// Into a root a ray comes to rest where what is left of its way is below
// this (in pixels).
constexpr double most_left_pixels = 2.0;
// A Newton step from a squared error below this ends the solve.
constexpr double converged_error = 1e-10;
// Potentials down to 2^-lowest_potential_exp, escape times of a million
// steps as the deep figures' escape stage takes at most.
constexpr long lowest_potential_exp = 1L << 20;
constexpr double ln2 = 0.6931471805599453;
// A double offset from the centre holds the point to 2^-53 of the offset:
// the perturbed orbits are taken while that is below 2^-28 of the point's
// distance from the set. The direct orbits keep guard_bits beyond it.
constexpr double perturbed_bits = 25.0;
constexpr double guard_bits = 64.0;
// The descent's strides, as the logarithm of the factor a step: from 2%
// a step up to the lowest potential in one.
const double least_stride = -std::log(0.98);
constexpr double most_stride = ln2 * static_cast<double>(lowest_potential_exp);
// Off the screen, where nothing asks for speed near a root, the strides stay
// at four a halving, which the Newton steps follow safely.
constexpr double most_far_stride = ln2 / 4.0;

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
    DeepTracer(bool mset, double t, DeepRayRecord* record)
        : record_(record), angle_(exact_ray_angle(t)), orbits_(mset, deep.x_center, deep.y_center, deep.bits, false),
          mset_(mset), x_(deep.bits), y_(deep.bits), kept_x_(deep.bits), kept_y_(deep.bits), roaming_x_(deep.bits),
          roaming_y_(deep.bits), step_(deep.bits) {}

    void start(const RayPotential& g) {
        const ray_point guess = std::polar(std::exp(g.scaled(0)), ray_two_pi * turns(0));
        x_.set(guess.real());
        y_.set(guess.imag());
    }

    // Newton's method on the point until the error stops improving, as in
    // doubles; false when no point was found (a NaN error is no point).
    bool solve(const RayPotential& g) {
        double err_prev = 100.0;  // the first error to beat
        for (;;) {
            DeepEscape e;
            const bool escaped = escape(escape_limit(g), e);
            if (record_) {
                record_->steps += e.n;
                record_->skipped += e.skipped;
            }
            if (!escaped) return false;
            const double e_g = g.scaled(e.n) - std::log(std::abs(e.z));
            double e_a = ray_two_pi * turns(e.n) - std::atan2(e.z.imag(), e.z.real());
            e_a -= ray_two_pi * std::floor(e_a / ray_two_pi + 0.5);  // into [-pi, pi)
            const double err = e_g * e_g + e_a * e_a;
            if (!(err < err_prev)) return err <= ray_accepted_error;
            const double log_z = std::log(std::abs(e.z));
            de_log2_ = std::log2(std::abs(e.z) * log_z / std::abs(e.dm)) - e.d_exp;
            const std::complex<double> move = e.z * std::complex<double>(e_g, e_a) / e.dm;
            add_scaled(x_, move.real(), -e.d_exp);
            add_scaled(y_, move.imag(), -e.d_exp);
            // The step from an error this small leaves one far below
            // anything a pixel shows: no escape more to see it stop improving.
            if (err < converged_error) return true;
            err_prev = err;
        }
    }

    // Pixels from the point kept before the last solve to the point, in
    // the window's precision: also far off the screen, where pixel
    // positions as doubles no longer tell the two apart.
    double moved() const {
        return std::hypot(pixels(x_, kept_x_, deep.dx), pixels(y_, kept_y_, deep.dy));
    }

    // log2 of the last move against log2 of the distance from the centre
    // (the larger coordinate of each), in the window's precision.
    double relative_move_log2() const {
        return log2_of_larger(x_, kept_x_, y_, kept_y_) -
               log2_of_larger(x_, deep.x_center, y_, deep.y_center);
    }

    // The point kept before a solve, to go back to when it fails.
    void keep() {
        mpfr_set(kept_x_.get(), x_.get(), MPFR_RNDN);
        mpfr_set(kept_y_.get(), y_.get(), MPFR_RNDN);
    }
    void go_back() {
        mpfr_set(x_.get(), kept_x_.get(), MPFR_RNDN);
        mpfr_set(y_.get(), kept_y_.get(), MPFR_RNDN);
    }

    // Pixels from the exact centre, which sits at (maxx / 2, maxy / 2).
    RayPixel position() const {
        return {deep.half_cols + pixels(x_, deep.x_center, deep.dx),
                deep.half_rows - pixels(y_, deep.y_center, deep.dy)};
    }

private:
    // The angle 2^n t in turns, in [0, 1), doubled on from the last n asked
    // for (the solves ask for n growing a few steps at a time).
    double turns(int n) {
        if (n < turns_n_) {
            turns_n_ = 0;
            turns_p_ = angle_.p;
        }
        for (; turns_n_ < n; ++turns_n_) turns_p_ = 2 * turns_p_ % angle_.q;
        return static_cast<double>(turns_p_) / static_cast<double>(angle_.q);
    }

    // By perturbation where the point's offset from the centre holds it to
    // well within its distance from the set (as the last escape estimated
    // it). Farther out, by perturbation against a reference orbit of a point
    // of the ray, taken afresh where the offset from it no longer holds the
    // point, in the bits the point needs (twice for a JSet, whose orbits
    // square the offset from the critical point); directly in those bits
    // where that reference escapes long before the point.
    bool escape(int limit, DeepEscape& e) {
        const RayOffset d = offset(deep.x_center, deep.y_center);
        if (log2_of(d) - de_log2_ < perturbed_bits) return orbits_.perturbed(d, limit, e);
        const double magnitude = std::max({0.0, static_cast<double>(mpfr_get_exp(x_.get())),
                                           static_cast<double>(mpfr_get_exp(y_.get()))});
        const double wanted = (mset_ ? 1.0 : 2.0) * (magnitude - de_log2_) + guard_bits;
        const long bits = wanted < static_cast<double>(deep.bits) ? 64 * (static_cast<long>(wanted) / 64 + 1) : deep.bits;
        RayOffset r = roaming_ ? offset(roaming_x_, roaming_y_) : RayOffset();
        if (!roaming_ || log2_of(r) - de_log2_ >= perturbed_bits) {
            mpfr_set(roaming_x_.get(), x_.get(), MPFR_RNDN);
            mpfr_set(roaming_y_.get(), y_.get(), MPFR_RNDN);
            roaming_ = std::make_unique<RayOrbits>(mset_, x_, y_, std::min(bits, deep.bits), true);
            r = RayOffset();
        }
        if (roaming_->perturbed(r, limit, e)) return true;
        return e.short_reference && orbits_.direct(x_, y_, std::min(bits, deep.bits), limit, e);
    }

    static double log2_of(const RayOffset& d) {
        return static_cast<double>(d.exp) + std::log2(std::max(std::fabs(d.re), std::fabs(d.im)));
    }

    // The point minus the reference point (x0, y0).
    RayOffset offset(const BigReal& x0, const BigReal& y0) const {
        long ex = 0, ey = 0;
        mpfr_sub(step_.get(), x_.get(), x0.get(), MPFR_RNDN);
        const bool x_zero = mpfr_zero_p(step_.get());
        const double mx = mpfr_get_d_2exp(&ex, step_.get(), MPFR_RNDN);
        mpfr_sub(step_.get(), y_.get(), y0.get(), MPFR_RNDN);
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

    double log2_of_larger(const BigReal& x, const BigReal& x0, const BigReal& y, const BigReal& y0) const {
        double larger = -HUGE_VAL;
        for (const auto& d : {std::make_pair(&x, &x0), std::make_pair(&y, &y0)}) {
            mpfr_sub(step_.get(), d.first->get(), d.second->get(), MPFR_RNDN);
            if (mpfr_zero_p(step_.get())) continue;
            long e = 0;
            const double m = mpfr_get_d_2exp(&e, step_.get(), MPFR_RNDN);
            larger = std::max(larger, std::log2(std::fabs(m)) + static_cast<double>(e));
        }
        return larger;
    }

    double pixels(const BigReal& v, const BigReal& centre, const BigReal& spacing) const {
        mpfr_sub(step_.get(), v.get(), centre.get(), MPFR_RNDN);
        mpfr_div(step_.get(), step_.get(), spacing.get(), MPFR_RNDN);
        return step_.to_double();
    }

    DeepRayRecord* const record_;  // where the escape loops' steps are counted, if anywhere
    RayAngle angle_;
    int turns_n_ = 0;  // 2^turns_n_ t is turns_p_ / q turns
    uint64_t turns_p_ = angle_.p;
    RayOrbits orbits_;
    bool mset_;
    double de_log2_ = -HUGE_VAL;  // log2 of the last distance estimate
    BigReal x_, y_, kept_x_, kept_y_;  // the point, and the one before a solve
    std::unique_ptr<RayOrbits> roaming_;  // against a point of the ray far off the window
    BigReal roaming_x_, roaming_y_;
    mutable BigReal step_;
};

// The lowest potential of the walk: a Gmin at or below the deep default
// lets the ray come in below the doubles, to where it comes to rest.
RayPotential lowest_potential(double g_min) {
    if (g_min <= deep_ray_g_min) return {0.5, 1 - lowest_potential_exp};
    return RayPotential::of(g_min);
}

// The descent's stride: the potential shrinks by e^-k a step. It starts as
// in doubles (2% a step) and grows where that moves the point less than it
// may: half a pixel on the screen, half its distance from the screen off
// it (so that no long line comes onto the screen). Near a root the ray
// comes in ever more slowly, and the strides grow to many halvings.
struct Stride {
    double k = least_stride;

    RayPotential next(const RayPotential& g) const {
        if (k == least_stride) return g.times(0.98);
        const double halvings = std::floor(k / ln2);
        return g.halved(static_cast<long>(halvings)).times(std::exp(-(k - halvings * ln2)));
    }
    // Pixels off the screen (0 on it, infinite far off).
    static double off_screen(RayPixel at) {
        const double off_x = std::max({0.0, -at.x, at.x - 2.0 * deep.half_cols});
        const double off_y = std::max({0.0, -at.y, at.y - 2.0 * deep.half_rows});
        return std::hypot(off_x, off_y);
    }
    void adapt(double moved, RayPixel at) {
        const double off = off_screen(at);
        const double may = std::max(0.5, 0.5 * off);
        const double grow = moved < may / 2.0 || !std::isfinite(may) ? 2.0 : may / moved;
        k = std::clamp(k * std::min(2.0, grow), least_stride, off == 0.0 ? most_stride : most_far_stride);
    }
    // A step of 2% that moves the point less than 1/10000 of a pixel leaves
    // well under a pixel to go, unless it comes into a root: there the
    // distance left falls as 1 / ln(1/G)^2, and is ln(1/G) / 2 times what a
    // step moves per unit of ln G (next to a minibrot of period some
    // hundreds, many pixels). Off the screen, one that moves it less than
    // 2^-20 of its distance from the centre leaves it far from the screen:
    // it lands elsewhere (near a root it would come in ever more slowly).
    bool at_rest(double moved, RayPixel at, double relative_move_log2, const RayPotential& g) const {
        const double ln_inverse_g = -(std::log(g.m) + static_cast<double>(g.e) * ln2);
        if (moved < rest_pixels * k / least_stride && moved / k * ln_inverse_g / 2.0 < most_left_pixels) return true;
        return off_screen(at) > 0.0 && relative_move_log2 < std::log2(k / least_stride) - 20.0;
    }
    bool shrink() {
        if (k == least_stride) return false;
        k = std::max(least_stride, k / 4.0);
        return true;
    }
};

// As walk_ray: the approach from g_start to g_max, then the drawn descent
// to g_min, until the ray comes to rest. A solve that fails with a grown
// stride is tried again from the point before with a smaller one. False
// when Esc or Enter stopped the ray. The drawn points are noted in `record`
// if given.
bool walk_deep_ray(DeepTracer& tracer, RayPotential g_start, RayPotential g_max, RayPotential g_min,
                   DeepRayRecord* record) {
    ray_failed = 0;
    tracer.start(g_start);
    for (RayPotential g = g_start;;) {
        if (!tracer.solve(g)) {
            report_ray_failure();
            return true;
        }
        if (g == g_max) break;
        g = std::max(g.times(0.9), g_max);
    }
    RayPen pen;
    const auto noted = [record](RayPixel at) {
        if (record) record->points.push_back(at);
        return at;
    };
    pen.start(noted(tracer.position()));
    Stride stride;
    bool walked = false;
    for (RayPotential g = g_max; g != g_min;) {
        const RayPotential next = std::max(stride.next(g), g_min);
        tracer.keep();
        if (!tracer.solve(next)) {
            tracer.go_back();
            if (stride.shrink()) continue;
            report_ray_failure();  // the failed point is not drawn
            return true;
        }
        g = next;
        const RayPixel to = tracer.position();
        pen.line_to(noted(to));
        if (ray_stop_requested()) return false;
        const double moved = tracer.moved();
        if (walked && stride.at_rest(moved, to, tracer.relative_move_log2(), g)) return true;
        walked = true;
        stride.adapt(moved, to);
    }
    return true;
}

// The MSet's approach starts higher, as in doubles.
bool deep_ray(bool mset, double t, double g_max, double g_min, DeepRayRecord* record) {
    DeepTracer tracer(mset, t, record);
    const RayPotential start = RayPotential::of(mset ? g_max + 1.0 : g_max);
    return walk_deep_ray(tracer, start, RayPotential::of(g_max), lowest_potential(g_min), record);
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

bool deep_mset_ray(double t, double g_max, double g_min) { return deep_ray(true, t, g_max, g_min, nullptr); }

bool deep_jset_ray(double t, double g_max, double g_min) { return deep_ray(false, t, g_max, g_min, nullptr); }

bool deep_mset_ray(double t, double g_max, double g_min, DeepRayRecord& record) {
    return deep_ray(true, t, g_max, g_min, &record);
}

bool deep_jset_ray(double t, double g_max, double g_min, DeepRayRecord& record) {
    return deep_ray(false, t, g_max, g_min, &record);
}
