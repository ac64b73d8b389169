// The minibrot search, after the box period, the Newton nucleus and the
// size estimate of mandelbrot-numerics: all in MPFR, whose exponents reach
// far below the doubles.
#include "engine/deep/minibrot.h"

#include <algorithm>

#include "engine/numbers/big_real.h"

namespace {

// Bits beyond those of the disk, and of the minibrot's size, that the orbit
// keeps: p steps lose about log2 p bits, and the nucleus is given to
// 2^-24 of the minibrot.
constexpr long margin_bits = 64;
// Radii and derivatives need their size only.
constexpr long rough_bits = 53;
// Newton's method converges quadratically once near; from the disk's edge a
// nucleus of a high period takes a few dozen steps.
constexpr int newton_steps = 100;
// Where the image of the disk is no longer close to a disk, it may contain
// 0 without a nucleus in the disk: the next periods are tried.
constexpr int nucleus_tries = 8;
// Newton's steps may overshoot on their way into the disk, but one that
// leaves 4 radii of its centre is taken as lost.
constexpr unsigned long wander_radii = 4;
// A window height of 7.5 times the size holds the minibrot (about 2.5 sizes
// across, as the whole set is 2.5 wide) in a third of it.
constexpr double height_per_size = 7.5;

struct BigComplex {
    BigReal re, im;
    explicit BigComplex(long bits) : re(bits), im(bits) {}
    void set_prec(long bits) {
        mpfr_prec_round(re.get(), bits, MPFR_RNDN);
        mpfr_prec_round(im.get(), bits, MPFR_RNDN);
    }
};

// a = a * b, with t as room.
void multiply(BigComplex& a, const BigComplex& b, BigComplex& t) {
    mpfr_mul(t.re.get(), a.re.get(), b.re.get(), MPFR_RNDN);
    mpfr_mul(t.im.get(), a.im.get(), b.im.get(), MPFR_RNDN);
    mpfr_sub(t.re.get(), t.re.get(), t.im.get(), MPFR_RNDN);
    mpfr_mul(t.im.get(), a.re.get(), b.im.get(), MPFR_RNDN);
    mpfr_fma(t.im.get(), a.im.get(), b.re.get(), t.im.get(), MPFR_RNDN);
    mpfr_set(a.re.get(), t.re.get(), MPFR_RNDN);
    mpfr_set(a.im.get(), t.im.get(), MPFR_RNDN);
}

// z = z^2 + c, with t as room.
void square_add(BigComplex& z, const BigComplex& c, BigReal& t) {
    mpfr_mul(t.get(), z.re.get(), z.im.get(), MPFR_RNDN);
    mpfr_sqr(z.re.get(), z.re.get(), MPFR_RNDN);
    mpfr_fms(z.re.get(), z.im.get(), z.im.get(), z.re.get(), MPFR_RNDN);
    mpfr_neg(z.re.get(), z.re.get(), MPFR_RNDN);
    mpfr_add(z.re.get(), z.re.get(), c.re.get(), MPFR_RNDN);
    mpfr_mul_2ui(t.get(), t.get(), 1, MPFR_RNDN);
    mpfr_add(z.im.get(), t.get(), c.im.get(), MPFR_RNDN);
}

void modulus(const BigComplex& z, BigReal& out) {
    mpfr_hypot(out.get(), z.re.get(), z.im.get(), MPFR_RNDN);
}

// dz = 2 z dz + 1, with t as room.
void derivative_step(BigComplex& dz, const BigComplex& z, BigComplex& t) {
    multiply(dz, z, t);
    mpfr_mul_2ui(dz.re.get(), dz.re.get(), 1, MPFR_RNDN);
    mpfr_mul_2ui(dz.im.get(), dz.im.get(), 1, MPFR_RNDN);
    mpfr_add_ui(dz.re.get(), dz.re.get(), 1, MPFR_RNDN);
}

// The lowest n >= first for which the image of the disk after n steps of
// z^2 + c contains 0, the image taken to first order: the disk about z_n of
// radius |dz_n/dc| R. (The rigorous ball of interval arithmetic grows too
// fast: it names periods whose nuclei lie many radii away.) 0 when the
// image has left the escape circle, or no n up to max_period will do.
int disk_period(const BigComplex& c, const BigReal& radius, int first, int max_period) {
    const long bits = c.re.bits();
    BigComplex z(bits), dz(rough_bits), t(rough_bits);
    BigReal s(bits), az(rough_bits), r(rough_bits);
    for (int n = 1; n <= max_period; ++n) {
        derivative_step(dz, z, t);
        square_add(z, c, s);
        modulus(z, az);
        modulus(dz, r);
        mpfr_mul(r.get(), r.get(), radius.get(), MPFR_RNDN);
        if (n >= first && mpfr_less_p(az.get(), r.get())) return n;
        mpfr_sub(az.get(), az.get(), r.get(), MPFR_RNDN);
        if (mpfr_cmp_ui(az.get(), 2) > 0) return 0;
    }
    return 0;
}

// Whether c lies within `limit` of c0.
bool within(const BigComplex& c, const BigComplex& c0, const BigReal& limit) {
    BigComplex offset = c;
    mpfr_sub(offset.re.get(), c.re.get(), c0.re.get(), MPFR_RNDN);
    mpfr_sub(offset.im.get(), c.im.get(), c0.im.get(), MPFR_RNDN);
    BigReal distance(rough_bits);
    modulus(offset, distance);
    return !mpfr_greater_p(distance.get(), limit.get());
}

// z_p(c) and its derivative by c.
void orbit_with_derivative(const BigComplex& c, int period, BigComplex& z, BigComplex& dz) {
    const long bits = c.re.bits();
    BigComplex t(bits);
    mpfr_set_zero(z.re.get(), 1);
    mpfr_set_zero(z.im.get(), 1);
    mpfr_set_zero(dz.re.get(), 1);
    mpfr_set_zero(dz.im.get(), 1);
    for (int n = 0; n < period; ++n) {
        derivative_step(dz, z, t);
        square_add(z, c, t.re);
    }
}

// Newton's method on z_p(c) = 0 from c, in c's precision: true once a step
// falls below 2^(32 - bits) (|c| < 4, so that is near the last bit); false
// at once when it wanders beyond `wander` of c0, where it finds no nucleus
// of the disk (at a high period every step is costly).
bool newton_nucleus(BigComplex& c, int period, const BigComplex& c0, const BigReal& wander) {
    const long bits = c.re.bits();
    BigComplex z(bits), dz(bits), t(bits);
    BigReal norm(bits), step(rough_bits);
    for (int k = 0; k < newton_steps; ++k) {
        orbit_with_derivative(c, period, z, dz);
        // step = z / dz = z conj(dz) / |dz|^2
        mpfr_sqr(norm.get(), dz.re.get(), MPFR_RNDN);
        mpfr_fma(norm.get(), dz.im.get(), dz.im.get(), norm.get(), MPFR_RNDN);
        if (mpfr_zero_p(norm.get()) || !mpfr_number_p(norm.get())) return false;
        mpfr_neg(dz.im.get(), dz.im.get(), MPFR_RNDN);
        multiply(z, dz, t);
        mpfr_div(z.re.get(), z.re.get(), norm.get(), MPFR_RNDN);
        mpfr_div(z.im.get(), z.im.get(), norm.get(), MPFR_RNDN);
        if (!mpfr_number_p(z.re.get()) || !mpfr_number_p(z.im.get())) return false;
        mpfr_sub(c.re.get(), c.re.get(), z.re.get(), MPFR_RNDN);
        mpfr_sub(c.im.get(), c.im.get(), z.im.get(), MPFR_RNDN);
        if (!within(c, c0, wander)) return false;
        modulus(z, step);
        if (mpfr_zero_p(step.get()) || mpfr_get_exp(step.get()) < 32 - bits) return true;
    }
    return false;
}

// The size of the minibrot of nucleus c and period p: 1 / (b l^2) with
// l = prod 2 z_i and b = sum 1 / l_i over the steps 1..p-1.
void minibrot_size(const BigComplex& c, int period, BigReal& size) {
    const long bits = c.re.bits();
    BigComplex z(bits), l(rough_bits), b(rough_bits), t(rough_bits), zi(rough_bits);
    BigReal s(bits), norm(rough_bits);
    mpfr_set_ui(l.re.get(), 1, MPFR_RNDN);
    mpfr_set_ui(b.re.get(), 1, MPFR_RNDN);
    for (int n = 1; n < period; ++n) {
        square_add(z, c, s);
        mpfr_mul_2ui(zi.re.get(), z.re.get(), 1, MPFR_RNDN);
        mpfr_mul_2ui(zi.im.get(), z.im.get(), 1, MPFR_RNDN);
        multiply(l, zi, t);
        // b += 1 / l = conj(l) / |l|^2
        mpfr_sqr(norm.get(), l.re.get(), MPFR_RNDN);
        mpfr_fma(norm.get(), l.im.get(), l.im.get(), norm.get(), MPFR_RNDN);
        mpfr_div(t.re.get(), l.re.get(), norm.get(), MPFR_RNDN);
        mpfr_div(t.im.get(), l.im.get(), norm.get(), MPFR_RNDN);
        mpfr_add(b.re.get(), b.re.get(), t.re.get(), MPFR_RNDN);
        mpfr_sub(b.im.get(), b.im.get(), t.im.get(), MPFR_RNDN);
    }
    // |size| = 1 / (|b| |l|^2)
    modulus(l, norm);
    mpfr_sqr(norm.get(), norm.get(), MPFR_RNDN);
    BigReal ab(rough_bits);
    modulus(b, ab);
    mpfr_mul(norm.get(), norm.get(), ab.get(), MPFR_RNDN);
    mpfr_prec_round(size.get(), rough_bits, MPFR_RNDN);
    mpfr_ui_div(size.get(), 1, norm.get(), MPFR_RNDN);
}

// Bits that resolve a length of 2^exp beside values below 4.
long bits_below(long exp) { return std::max(rough_bits, 2 - exp) + margin_bits; }

// Newton's method from c0 for a nucleus of the period, in the bits that
// its size needs: true with its nucleus and size when it converges within
// the disk of radius r about c0.
bool nucleus_in_disk(const BigComplex& c0, const BigReal& r, int period, BigComplex& c,
                     BigReal& size) {
    BigReal wander(rough_bits);
    mpfr_mul_ui(wander.get(), r.get(), wander_radii, MPFR_RNDN);
    for (;;) {
        if (!newton_nucleus(c, period, c0, wander)) return false;
        minibrot_size(c, period, size);
        if (mpfr_zero_p(size.get()) || !mpfr_number_p(size.get())) return false;
        const long needed = bits_below(mpfr_get_exp(size.get()));
        if (needed <= c.re.bits()) break;
        c.set_prec(needed);
    }
    return within(c, c0, r);
}

}  // namespace

MinibrotSearch find_minibrot(const std::string& x, const std::string& y, const std::string& radius,
                             int max_period, MinibrotFound& found) {
    BigReal r(rough_bits);
    if (!r.set(radius) || mpfr_sgn(r.get()) <= 0) return MinibrotSearch::no_period;
    BigComplex c0(bits_below(mpfr_get_exp(r.get())));
    if (!c0.re.set(x) || !c0.im.set(y)) return MinibrotSearch::no_period;
    int period = disk_period(c0, r, 1, max_period);
    if (period == 0) return MinibrotSearch::no_period;
    for (int tries = 0; period != 0 && tries < nucleus_tries; ++tries) {
        BigComplex c = c0;
        BigReal size(rough_bits);
        if (nucleus_in_disk(c0, r, period, c, size)) {
            const int digits = digits_for(2, mpfr_get_exp(size.get()) - 24, 0);
            found.period = period;
            found.x = c.re.to_decimal(digits);
            found.y = c.im.to_decimal(digits);
            mpfr_mul_d(size.get(), size.get(), height_per_size, MPFR_RNDN);
            found.height = size.to_decimal(4);
            return MinibrotSearch::found;
        }
        period = disk_period(c0, r, period + 1, max_period);
    }
    return MinibrotSearch::no_nucleus;
}
