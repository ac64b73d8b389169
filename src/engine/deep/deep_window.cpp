// Window set-up of a deep figure and its reference orbits. The window is
// derived from the exact centre and height as a shallow one is from the
// doubles, in as many bits as its spacing needs; no symmetry shift is made
// (deep figures are computed by the plain plan).
#include "engine/deep/deep_window.h"

#include <cmath>

#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "engine/numbers/screen_decimal.h"

DeepWindow deep;

namespace {

// A pixel must be at least 2^40 times the resolution of a double of the
// window's magnitude for the doubles to hold (4096 ulps of 1 at 2^-40).
constexpr long resolution_margin_exp = 40;
// Bits kept beyond those that tell neighbouring pixels apart.
constexpr long guard_bits = 64;
// Pixel spacings below 2^-960 (about 1e-289) are kept scaled in the
// engines, their squares and products would leave the double range.
constexpr long lowest_plain_spacing_exp = -960;
// The memory the maps that skip steps may take, for all orbits of a figure.
constexpr std::size_t skipping_budget = std::size_t{64} << 20;
// Orbit steps between keyboard polls while a reference orbit is computed.
constexpr int steps_per_poll = 2000;

// 2^e just above |v|, as a power of two; 1 for values below 1.
long magnitude_exp(const BigReal& v) {
    if (mpfr_zero_p(v.get())) return 1;
    const long e = static_cast<long>(mpfr_get_exp(v.get()));
    return e < 1 ? 1 : e;
}

long larger_magnitude(const BigReal& x, const BigReal& y) {
    const long ex = magnitude_exp(x), ey = magnitude_exp(y);
    return ex > ey ? ex : ey;
}

long spacing_exp_of(const BigReal& dx) {
    return mpfr_zero_p(dx.get()) ? -100000 : static_cast<long>(mpfr_get_exp(dx.get()));
}

// The figure's window on the current screen, or a part's.
struct ExactWindow {
    BigReal x{exact_window_bits}, y{exact_window_bits}, height{exact_window_bits},
        dx{exact_window_bits};
    explicit ExactWindow(const DeepPart* part = nullptr) {
        exact_field_value(ExactField::height, height);
        if (part) {
            x = part->x_center, y = part->y_center, dx = part->dx;
            return;
        }
        exact_field_value(ExactField::x_center, x);
        exact_field_value(ExactField::y_center, y);
        mpfr_mul_d(dx.get(), height.get(), aspect_ratio, MPFR_RNDN);
        mpfr_div_si(dx.get(), dx.get(), fig.maxx, MPFR_RNDN);
    }
    long magnitude() const { return larger_magnitude(x, y); }
    long spacing_exp() const { return spacing_exp_of(dx); }
};

// Points of an orbit closer to 0 than 2^-1000 lose their digits as
// doubles (and vanish below 2^-1074).
constexpr long lowest_held_exp = -1000;

bool below_held_range(const BigReal& v) {
    return mpfr_zero_p(v.get()) || mpfr_get_exp(v.get()) < lowest_held_exp;
}

// z as the point of many bits, rounded to a double mantissa only.
WideComplex wide_point(const BigOrbit& z) {
    long ex = 0, ey = 0;
    const double mx = mpfr_get_d_2exp(&ex, z.x.get(), MPFR_RNDN);
    const double my = mpfr_get_d_2exp(&ey, z.y.get(), MPFR_RNDN);
    const long exp = my == 0.0 || (mx != 0.0 && ex > ey) ? ex : ey;
    return WideComplex{std::ldexp(mx, static_cast<int>(ex - exp)),
                       std::ldexp(my, static_cast<int>(ey - exp)), static_cast<int>(exp)}
        .normalised();
}

// z <- z^2 + c from z, each step rounded into `orbit`, until the orbit has
// `steps` steps or |z|^2 reaches escape_bound (an escaped orbit stays as it
// is). With end_next_to_zero, the orbit also ends at the first point other
// than 0 that doubles cannot hold. Polls the keyboard now and then.
RowEnd lengthen_orbit(BigOrbit& z, const BigReal& cr, const BigReal& ci, int steps,
                      ReferenceOrbit& orbit, bool end_next_to_zero = false) {
    const auto ends_here = [&] {
        return end_next_to_zero && below_held_range(z.x) && below_held_range(z.y) &&
               !(mpfr_zero_p(z.x.get()) && mpfr_zero_p(z.y.get()));
    };
    const auto escaped = [&] {
        const double re = orbit.re.back(), im = orbit.im.back();
        return re * re + im * im >= escape_bound;
    };
    if (orbit.last() > 0 && escaped()) return RowEnd::go_on;
    for (int n = orbit.last(); n < steps && !ends_here(); ++n) {
        z.step(cr, ci);
        orbit.re.push_back(z.x.to_double());
        orbit.im.push_back(z.y.to_double());
        if (escaped()) break;
        if ((n + 1) % steps_per_poll == 0) {
            const RowEnd end = poll_keyboard();
            if (end != RowEnd::go_on) return end;
        }
    }
    orbit.end = wide_point(z);
    return RowEnd::go_on;
}

// An orbit of z^2 + c from z0, with z at its last step exact, so that it
// can be lengthened.
struct KeptOrbit {
    BigReal z0r{64}, z0i{64}, cr{64}, ci{64};
    BigOrbit last{64};

    void start(const BigReal& x0, const BigReal& y0, const BigReal& x, const BigReal& y,
               ReferenceOrbit& orbit) {
        z0r = x0, z0i = y0, cr = x, ci = y;
        last = BigOrbit(deep.bits);
        mpfr_set(last.x.get(), z0r.get(), MPFR_RNDN);
        mpfr_set(last.y.get(), z0i.get(), MPFR_RNDN);
        orbit.re.assign(1, last.x.to_double());
        orbit.im.assign(1, last.y.to_double());
    }
};

// The reference orbits of the figure before and what they were computed
// for. A figure of the same kind (and for a JSet the same c) whose window
// lies within their reach takes them on, lengthened if need be, instead of
// computing others: zooms into a deep figure start at once.
struct KeptReference {
    bool valid = false;
    char type = 'M';
    bool wide = false;  // JSet orbits that end next to 0
    BigReal dx{64};     // the spacing of the window they were computed for
    KeptOrbit centre;   // MSet: from 0 for c = its point; JSet: from its point
    KeptOrbit critical;  // JSet: from 0

    // The reference point: where the window's centre was.
    const BigReal& point_x() const { return type == 'J' ? centre.z0r : centre.cr; }
    const BigReal& point_y() const { return type == 'J' ? centre.z0i : centre.ci; }
};
KeptReference kept;

// The kept orbits serve windows at most 2^16 times finer than their own
// (their guard bits keep their steps exact far beyond a double's digits
// there) whose centre lies within 2^25 pixels of their point (the shift, a
// double, is then exact to within 2^-28 of a pixel).
constexpr long finest_kept_exp = -16;
constexpr long farthest_kept_exp = 25;

// The window's centre less the kept point, exact, when the window and c
// are within the kept orbits' reach.
bool within_kept_reach(const BigReal& cr, const BigReal& ci, bool wide, BigReal& shift_x,
                       BigReal& shift_y) {
    if (!kept.valid || kept.type != fig.type) return false;
    if (fig.type == 'J' && (kept.wide != wide || !mpfr_equal_p(cr.get(), kept.centre.cr.get()) ||
                            !mpfr_equal_p(ci.get(), kept.centre.ci.get())))
        return false;
    const long spacing = spacing_exp_of(deep.dx);
    if (spacing < spacing_exp_of(kept.dx) + finest_kept_exp) return false;
    mpfr_sub(shift_x.get(), deep.x_center.get(), kept.point_x().get(), MPFR_RNDN);
    mpfr_sub(shift_y.get(), deep.y_center.get(), kept.point_y().get(), MPFR_RNDN);
    const long farthest = spacing + farthest_kept_exp;
    return spacing_exp_of(shift_x) <= farthest && spacing_exp_of(shift_y) <= farthest;
}

// v over 2^scale_exp as a double.
double scaled_double(const BigReal& v) {
    long exponent = 0;
    const double mantissa = mpfr_get_d_2exp(&exponent, v.get(), MPFR_RNDN);
    return std::ldexp(mantissa, static_cast<int>(exponent) - deep.scale_exp);
}

// The reference orbits of the window (MSet: of c = its centre; JSet: of its
// centre and of 0 for c), or the kept ones with the window's shift from
// their point, `steps` long at least. A poster's parts each take orbits of
// their own (keep false), so that a part is the same whichever parts came
// before it.
RowEnd set_up_reference_orbits(int steps, bool keep) {
    const bool jset = fig.type == 'J';
    BigReal cr(deep.bits), ci(deep.bits);
    if (jset) {
        exact_field_value(ExactField::c_real, cr);
        exact_field_value(ExactField::c_imag, ci);
    }
    // Below the double range a JSet orbit is followed past 0 in wide
    // numbers, from the critical orbit on.
    const bool wide = jset && deep.scale_exp != 0;
    BigReal shift_x(deep.bits), shift_y(deep.bits);
    if (keep && within_kept_reach(cr, ci, wide, shift_x, shift_y)) {
        deep.shift_re = scaled_double(shift_x);
        deep.shift_im = scaled_double(shift_y);
        deep.shift_re_px = shift_x.to_double();
        deep.shift_im_px = shift_y.to_double();
    } else {
        const BigReal zero(deep.bits);
        kept.type = fig.type;
        kept.wide = wide;
        kept.dx = deep.dx;
        if (jset) {
            kept.centre.start(deep.x_center, deep.y_center, cr, ci, deep.centre);
            kept.critical.start(zero, zero, cr, ci, deep.critical);
        } else {
            kept.centre.start(zero, zero, deep.x_center, deep.y_center, deep.centre);
        }
    }
    // Valid again only once the whole orbits are there.
    kept.valid = false;
    RowEnd end = lengthen_orbit(kept.centre.last, kept.centre.cr, kept.centre.ci, steps,
                                deep.centre, wide);
    if (jset && end == RowEnd::go_on)
        end = lengthen_orbit(kept.critical.last, kept.critical.cr, kept.critical.ci, steps,
                             deep.critical, wide);
    kept.valid = keep && end == RowEnd::go_on;
    return end;
}

// The largest offset of a pixel from the centre over 2^scale_exp, with room
// for rounding.
double largest_offset() {
    return 1.001 * (std::hypot((deep.half_cols + 1.0) * deep.dx_scaled,
                               (deep.half_rows + 1.0) * deep.dy_scaled) +
                    std::hypot(deep.shift_re, deep.shift_im));
}

void set_window_doubles(const ExactWindow& w) {
    BigReal half(deep.bits), edge(deep.bits);
    mpfr_mul_d(half.get(), w.height.get(), 0.5, MPFR_RNDN);
    mpfr_add(edge.get(), w.y.get(), half.get(), MPFR_RNDN);
    fig.ymax = edge.to_double();
    mpfr_sub(edge.get(), w.y.get(), half.get(), MPFR_RNDN);
    fig.ymin = edge.to_double();
    mpfr_mul_d(half.get(), half.get(), aspect_ratio, MPFR_RNDN);
    mpfr_add(edge.get(), w.x.get(), half.get(), MPFR_RNDN);
    fig.xmax = edge.to_double();
    mpfr_sub(edge.get(), w.x.get(), half.get(), MPFR_RNDN);
    fig.xmin = edge.to_double();
    fig.dx = nearest_field_double(deep.dx);
    fig.dy = nearest_field_double(deep.dy);
}

// A part's edges are those of its corner pixels.
void set_part_doubles() {
    BigReal x(deep.bits), y(deep.bits);
    deep_pixel_point(0, 0, x, y);
    fig.xmin = x.to_double();
    fig.ymax = y.to_double();
    deep_pixel_point(fig.maxx, fig.maxy, x, y);
    fig.xmax = x.to_double();
    fig.ymin = y.to_double();
    fig.dx = nearest_field_double(deep.dx);
    fig.dy = nearest_field_double(deep.dy);
}

}  // namespace

bool window_is_deep() {
    if (fig.maxx <= 0 || fig.maxy <= 0) return false;  // no screen geometry yet
    const ExactWindow w;
    return spacing_is_deep(w.x, w.y, w.dx);
}

bool spacing_is_deep(const BigReal& x, const BigReal& y, const BigReal& dx) {
    if (!mpfr_regular_p(dx.get())) return false;  // no window to speak of
    return spacing_exp_of(dx) < larger_magnitude(x, y) - resolution_margin_exp;
}

void set_up_deep_geometry(const DeepPart* part) {
    const ExactWindow w(part);
    // A JSet orbit squares the offset of a start near the critical point,
    // which then grows back by the same factor: its reference orbit needs
    // the bits twice over.
    const long pixel_bits = w.magnitude() - w.spacing_exp();
    deep.bits = (fig.type == 'J' ? 2 * pixel_bits : pixel_bits) + guard_bits;
    deep.x_center = BigReal(deep.bits);
    deep.y_center = BigReal(deep.bits);
    deep.dx = BigReal(deep.bits);
    deep.dy = BigReal(deep.bits);
    mpfr_set(deep.x_center.get(), w.x.get(), MPFR_RNDN);
    mpfr_set(deep.y_center.get(), w.y.get(), MPFR_RNDN);
    mpfr_set(deep.dx.get(), w.dx.get(), MPFR_RNDN);
    if (part)
        mpfr_set(deep.dy.get(), part->dy.get(), MPFR_RNDN);
    else
        mpfr_div_si(deep.dy.get(), w.height.get(), fig.maxy, MPFR_RNDN);
    deep.dx_px = deep.dx.to_double();
    deep.dy_px = deep.dy.to_double();
    const long lowest_plain = fig.type == 'J' ? lowest_plain_jset_exp : lowest_plain_spacing_exp;
    deep.scale_exp = w.spacing_exp() < lowest_plain ? static_cast<int>(w.spacing_exp()) : 0;
    deep.scale.set(deep.scale_exp);
    long exponent = 0;
    deep.dx_scaled = mpfr_get_d_2exp(&exponent, deep.dx.get(), MPFR_RNDN);
    deep.dx_scaled = std::ldexp(deep.dx_scaled, static_cast<int>(exponent) - deep.scale_exp);
    deep.dy_scaled = mpfr_get_d_2exp(&exponent, deep.dy.get(), MPFR_RNDN);
    deep.dy_scaled = std::ldexp(deep.dy_scaled, static_cast<int>(exponent) - deep.scale_exp);
    deep.half_cols = fig.maxx / 2.0;
    deep.half_rows = fig.maxy / 2.0;
    if (part)
        set_part_doubles();
    else
        set_window_doubles(w);

    // The limits of prepare_figure_constants, for derivatives times dx.
    const double e = escape_bound + 3.0;
    const double ratio = 2.0 * e * std::log(e) / (4.0 * fig.thickness);
    deep.deriv_limit2_px = ratio * ratio;
    mpfr_t tolerance;
    mpfr_init2(tolerance, 64);
    mpfr_mul_d(tolerance, w.height.get(), 5e-06, MPFR_RNDN);
    mpfr_div(tolerance, tolerance, w.dx.get(), MPFR_RNDN);
    deep.period_tol_px = mpfr_get_d(tolerance, MPFR_RNDN);
    mpfr_clear(tolerance);
}

RowEnd set_up_deep_window(const DeepPart* part) {
    set_up_deep_geometry(part);
    // The orbits run past maxiter by the longest cycle search, so that a
    // pixel's search keeps the same reference steps as its escape stage.
    deep.maxiter = fig.maxiter < most_deep_iterations ? fig.maxiter : most_deep_iterations;
    const int search = fig.maxperiod < 0 ? 0 : fig.maxperiod < 100000 ? fig.maxperiod : 100000;
    const int steps = (deep.maxiter > 0 ? deep.maxiter : 0) + search + 2;
    deep.centre.steps.clear();
    deep.critical.steps.clear();
    deep.shift_re = deep.shift_im = deep.shift_re_px = deep.shift_im_px = 0.0;
    const RowEnd end = set_up_reference_orbits(steps, part == nullptr);
    if (end != RowEnd::go_on || !bilinear_steps_wanted()) return end;
    if (fig.type != 'J') {
        deep.centre.steps.build(deep.centre, largest_offset(), deep.scale_exp, true,
                                skipping_budget);
    } else {
        deep.centre.steps.build(deep.centre, 0.0, 0, false, skipping_budget / 2);
        deep.critical.steps.build(deep.critical, 0.0, 0, false, skipping_budget / 2);
    }
    return end;
}

void deep_pixel_point(double col, double row, BigReal& x, BigReal& y) {
    BigReal step(deep.bits);
    mpfr_mul_d(step.get(), deep.dx.get(), col - deep.half_cols, MPFR_RNDN);
    mpfr_add(x.get(), deep.x_center.get(), step.get(), MPFR_RNDN);
    mpfr_mul_d(step.get(), deep.dy.get(), deep.half_rows - row, MPFR_RNDN);
    mpfr_add(y.get(), deep.y_center.get(), step.get(), MPFR_RNDN);
}

void zoom_deep_window(int col, int row, int rows) {
    set_up_deep_geometry();
    BigReal x(deep.bits), y(deep.bits), height(deep.bits);
    deep_pixel_point(col, row, x, y);
    mpfr_mul_si(height.get(), deep.dy.get(), rows, MPFR_RNDN);
    set_exact_field(ExactField::x_center, x);
    set_exact_field(ExactField::y_center, y);
    set_exact_field(ExactField::height, height);
}

std::string exact_display_text(ExactField field, int min_digits, int max_digits) {
    const ExactWindow w;
    BigReal value(exact_window_bits);
    exact_field_value(field, value);
    const long magnitude = mpfr_zero_p(value.get()) ? w.spacing_exp()
                                                    : static_cast<long>(mpfr_get_exp(value.get()));
    int digits = digits_for(magnitude, w.spacing_exp(), 2);
    if (digits < min_digits) digits = min_digits;
    if (digits > max_digits) digits = max_digits;
    return value.to_decimal(digits);
}

WindowEdges exact_window_edges() {
    const ExactWindow w;
    WindowEdges edges;
    mpfr_mul_d(edges.width.get(), w.height.get(), aspect_ratio, MPFR_RNDN);
    BigReal half(exact_window_bits);
    mpfr_div_2ui(half.get(), edges.width.get(), 1, MPFR_RNDN);
    mpfr_sub(edges.xmin.get(), w.x.get(), half.get(), MPFR_RNDN);
    mpfr_add(edges.xmax.get(), w.x.get(), half.get(), MPFR_RNDN);
    mpfr_div_2ui(half.get(), w.height.get(), 1, MPFR_RNDN);
    mpfr_sub(edges.ymin.get(), w.y.get(), half.get(), MPFR_RNDN);
    mpfr_add(edges.ymax.get(), w.y.get(), half.get(), MPFR_RNDN);
    return edges;
}

std::string window_value_text(const BigReal& value, size_t columns) {
    const long spacing = ExactWindow().spacing_exp();
    const long magnitude = mpfr_zero_p(value.get()) ? spacing : static_cast<long>(mpfr_get_exp(value.get()));
    return screen_decimal(value, digits_for(magnitude, spacing, 2), columns);
}

void PowerOfTwo::set(int e) {
    exp = e;
    a = std::ldexp(1.0, e / 2);
    b = std::ldexp(1.0, e - e / 2);
}
