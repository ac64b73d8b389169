// engine/deep: deep figures: windows kept in many bits, reference orbits in
// MPFR, the perturbed MSet and JSet evaluations, periods at depth. Uses
// platform and the engine rooms below it.
//
// The window of a deep figure: one whose pixel spacing comes within a safe
// margin of what doubles resolve around it. Its edges and spacing are kept
// in many bits; the reference orbits that every pixel is computed against
// (perturbation) start from its centre.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/figure/exact_figure.h"
#include "engine/deep/bilinear_steps.h"
#include "engine/fill/render_plan.h"
#include "engine/numbers/big_real.h"
#include "engine/numbers/wide_complex.h"

// An orbit of z^2 + c at high precision, rounded to doubles: z_0 .. z_last.
// `end` is z_last exact. A JSet orbit below the double range ends at the
// first point that comes closer to 0 than doubles hold. `steps` skips runs
// of steps along it (empty when skipping is off).
struct ReferenceOrbit {
    std::vector<double> re, im;
    WideComplex end;
    BilinearSteps steps;
    int last() const { return static_cast<int>(re.size()) - 1; }
};

// v * 2^exp for a fixed exp: two multiplications by powers of two that
// doubles hold (much faster than ldexp), ldexp below -2044.
struct PowerOfTwo {
    int exp = 0;
    double a = 1.0, b = 1.0;  // 2^(exp / 2) and 2^(exp - exp / 2)
    void set(int e);
    double times(double v) const { return exp >= -2044 ? v * a * b : std::ldexp(v, exp); }
};

// The longest escape stage of a deep figure: its reference orbit takes 16
// bytes a step (32 for a JSet), 16 MB at this bound. Larger maxiters are
// computed with this one.
constexpr int most_deep_iterations = 1000000;

// A JSet orbit next to the critical point squares its difference, which
// for differences below 2^-500 leaves the normal doubles: the JSet engine
// keeps such differences in wide numbers (scale_exp set for spacings below).
constexpr int lowest_plain_jset_exp = -500;

struct DeepWindow {
    long bits = 64;                      // precision of the window and orbits
    BigReal x_center{64}, y_center{64};  // the reference point, exact
    BigReal dx{64}, dy{64};              // pixel spacing, exact
    double dx_px = 0.0, dy_px = 0.0;     // the spacing as doubles
    // Below the double range the spacing is dx_scaled * 2^scale_exp (and
    // dy_scaled * 2^scale_exp); scale_exp is 0 where doubles hold it (for a
    // JSet, where they hold its square).
    int scale_exp = 0;
    PowerOfTwo scale;  // 2^scale_exp
    double dx_scaled = 0.0, dy_scaled = 0.0;
    double half_cols = 0.0, half_rows = 0.0;  // the centre in pixels: maxx / 2, maxy / 2
    // The window's centre less the point of the reference orbits (MSet:
    // their c; JSet: the centre orbit's start), over 2^scale_exp and as
    // plain doubles: 0 unless the orbits were taken on from the figure
    // before (a zoom within their reach).
    double shift_re = 0.0, shift_im = 0.0, shift_re_px = 0.0, shift_im_px = 0.0;
    double deriv_limit2_px = 0.0;  // deriv_limit2 for derivatives in pixels (times dx)
    double period_tol_px = 0.0;    // the cycle tolerance in pixels
    int maxiter = 0;  // the figure's maxiter, at most a million
    // MSet: the orbit of 0 for c = centre. JSet: `centre` is the orbit of
    // the centre, `critical` that of 0, both for the figure's c.
    ReferenceOrbit centre, critical;

    // Pixel (col, row) less the reference point: over 2^scale_exp, and as
    // plain doubles.
    double offset_re(double col) const { return (col - half_cols) * dx_scaled + shift_re; }
    double offset_im(double row) const { return (half_rows - row) * dy_scaled + shift_im; }
    double offset_re_px(double col) const { return (col - half_cols) * dx_px + shift_re_px; }
    double offset_im_px(double row) const { return (half_rows - row) * dy_px + shift_im_px; }
};
extern DeepWindow deep;

// Bits in which exact windows are worked out before they are rounded to the
// bits a window needs: more than the longest decimal a figure takes holds.
constexpr long exact_window_bits = 4200;

// A window that is part of a larger picture of the figure (a poster's
// tile): its own exact centre at the picture's exact pixel spacing. The
// figure's height still sets the cycle tolerance, as for the whole picture.
struct DeepPart {
    BigReal x_center{exact_window_bits}, y_center{exact_window_bits};
    BigReal dx{exact_window_bits}, dy{exact_window_bits};
};

// Spacing below 2^-40 of the largest of 1, |x_center|, |y_center|: then a
// pixel is at most 4096 steps of a double wide and the deep engines take
// over. Depends on the window alone.
bool window_is_deep();
// The same test for a window centred at (x, y) with pixel spacing dx.
bool spacing_is_deep(const BigReal& x, const BigReal& y, const BigReal& dx);

// Sets up `deep` and the doubles of the window (nearest values) for the
// current figure, and computes its reference orbits, polling the keyboard
// as the rows do. go_on when all is ready. With a part, the window is that
// part's, of the size of the current screen.
RowEnd set_up_deep_window(const DeepPart* part = nullptr);

// The window part of set_up_deep_window alone, for the tools over a deep
// figure that was read rather than computed.
void set_up_deep_geometry(const DeepPart* part = nullptr);

// The exact point of pixel (col, row) of the deep window.
void deep_pixel_point(double col, double row, BigReal& x, BigReal& y);

// A field of a deep figure for the screens: scientific notation with the
// digits that tell neighbouring pixels apart (at least min_digits, at most
// max_digits).
std::string exact_display_text(ExactField field, int min_digits, int max_digits);

// The edges and width of the current figure's window on the current
// screen, exact: the centre less and plus half its width and height.
struct WindowEdges {
    BigReal xmin{exact_window_bits}, xmax{exact_window_bits}, ymin{exact_window_bits},
        ymax{exact_window_bits}, width{exact_window_bits};
};
WindowEdges exact_window_edges();

// A value of the current figure's window for a text screen (see
// screen_decimal): the digits that tell its neighbouring pixels apart, in
// at most `columns` characters.
std::string window_value_text(const BigReal& value, size_t columns);

// The zoom box's new figure over a deep window: centre at pixel (col, row),
// height `rows` pixels, all exact.
void zoom_deep_window(int col, int row, int rows);
