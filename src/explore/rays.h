// External rays drawn over a figure: the parameter screen, one ray at a
// time from a high potential inwards, each point found by Newton's method on
// ln z_n = 2^n (G + i theta).
#pragma once

#include <complex>
#include <cstdint>

#include "explore/image_block.h"

using ray_point = std::complex<double>;

// 2 pi as the ray angles use it: t turns are 2 pi t radians.
constexpr double ray_two_pi = 6.28318530717958;

// The parameters of one ray run, written fresh on every F6.
struct RayParameters {
    double g_min, g_max, t0, t1;  // potentials, and angles in turns
    int rays, colour;
};
// The defaults for an MSet figure ('M') or a JSet figure ('J').
RayParameters default_ray_parameters(char type);

// The whole figure screen, saved by the figure loop before the ray screen;
// restore_figure_screen puts it back and releases it.
extern HeapImage screen_image;

// Cleared at the start of each ray; set by a solve that found no point.
extern int16_t ray_failed;
// Two bells and ray_failed set: the solve found no point.
void report_ray_failure();

// A Newton solve iterates until |z|^2 reaches the escape bound, and accepts
// a point whose squared error is at most ray_accepted_error.
constexpr double ray_escape_radius2 = 1e15;
constexpr double ray_accepted_error = 0.0001;

// The JSet polynomial f(z) = z^N + b[N-1] z^(N-1) + ... + b[0] and its
// derivative a[N-1] z^(N-1) + ... + a[0], N = jset_degree.
constexpr int16_t jset_degree = 2;
extern ray_point jset_coef[jset_degree];
extern ray_point jset_deriv_coef[jset_degree];
void set_jset_polynomial();  // f(z) = z^2 + c of the figure, f'(z) = 2z

// The ray parameter screen, then the rays over the restored figure.
void trace_rays();
// Esc or Enter waiting asks to stop the drawing (the key is taken); any
// other key is dropped.
bool ray_stop_requested();
// The figure's mode and palette, the saved screen put back and released.
void restore_figure_screen();

// One ray of angle t turns, from potential g_max down to g_min.
void mset_ray(double t, double g_max, double g_min);
void jset_ray(double t, double g_max, double g_min);

// A place on the screen in pixels, not yet rounded.
struct RayPixel {
    double x, y;
};
// The line drawn so far ends at the nearest pixel of the last point; each
// new point is joined to it (clipped, see clip_ray_segment).
class RayPen {
public:
    void start(RayPixel at);
    void line_to(RayPixel to);

private:
    double x = 0.0, y = 0.0;
};

// One ray's points as the walk asks for them: each solved from the one
// before, and its place on the screen in pixels (not yet rounded).
class RayTracer {
public:
    virtual ~RayTracer() = default;
    virtual void start(double g) = 0;  // the first guess, far out at potential g
    virtual void solve(double g) = 0;  // sets ray_failed when no point was found
    virtual RayPixel position() const = 0;
};
// Approach from g_start to g_max, then the drawn descent to g_min.
void walk_ray(RayTracer& tracer, double g_start, double g_max, double g_min);

// Rays over a deep figure: the same walk with points of many bits, drawn
// relative to the exact centre. Each returns false when Esc or Enter came
// while it was drawn (the key is taken).
bool deep_mset_ray(double t, double g_max, double g_min);
bool deep_jset_ray(double t, double g_max, double g_min);
// The lowest potential offered over a deep figure: rays end where they
// come to rest within a pixel long before it.
constexpr double deep_ray_g_min = 2.2250738585072014e-308;
// An angle in turns as the exact fraction p / q (0 <= p < q) it stands for:
// the simplest one within half a unit of its 16th decimal.
struct RayAngle {
    uint64_t p, q;
};
RayAngle exact_ray_angle(double t);

// One Newton solve for the point of potential g and angle theta (radians),
// starting from the given point; sets ray_failed (and rings twice) when no
// point was found.
ray_point solve_mset_ray_point(ray_point c, double g, double theta);
ray_point solve_jset_ray_point(ray_point z0, double g, double theta);

// Clips the segment between two pixel positions to a box well inside the
// 16-bit coordinates of the graphics kit; false when nothing of it is left
// (or a position is not finite).
bool clip_ray_segment(double& x1, double& y1, double& x2, double& y2);
