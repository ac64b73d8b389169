// One external ray: approach the starting potential from outside, then walk
// down to the lowest potential, each point solved from the one before and
// joined to it by a line.
#include <algorithm>
#include <cmath>

#include "engine/figure_state.h"
#include "explore/rays.h"
#include "platform/graphics.h"

namespace {

// Far beyond the largest screen, well inside 16 bits: a clipped end point
// keeps the line's direction on the screen to within a pixel.
constexpr double coord_limit = 16383.0;

using Solver = ray_point (*)(ray_point, double, double);

// The line drawn so far ends at the pixel position (x, y).
struct RayPen {
    double x = 0.0, y = 0.0;

    static double column(ray_point u) { return std::floor((u.real() - fig.xmin) / fig.dx + 0.5); }
    static double row(ray_point u) { return std::floor((fig.ymax - u.imag()) / fig.dy + 0.5); }

    void start(ray_point u) {
        x = column(u);
        y = row(u);
    }
    void line_to(ray_point u) {
        double x1 = x, y1 = y, x2 = column(u), y2 = row(u);
        x = x2;
        y = y2;
        if (!clip_ray_segment(x1, y1, x2, y2)) return;
        gfx::move_to(coord(x1), coord(y1));
        gfx::line_to(coord(x2), coord(y2));
    }
    static gfx::coord coord(double v) { return static_cast<gfx::coord>(std::lround(v)); }
};

// Solves from g_start down to g_max (one solve when they are equal); false
// when a solve failed. `point` holds the last point solved.
bool approach(Solver solve, double theta, double g_start, double g_max, ray_point& point) {
    double g = g_start;
    ray_point current = std::polar(std::exp(g), theta);
    for (;;) {
        point = solve(current, g, theta);
        if (ray_failed) return false;
        if (g == g_max) return true;
        g = std::max(0.9 * g, g_max);
        current = point;
    }
}

void draw_ray(Solver solve, double t, double g_start, double g_max, double g_min) {
    ray_failed = 0;
    const double theta = ray_two_pi * t;
    ray_point point;
    if (!approach(solve, theta, g_start, g_max, point)) return;
    RayPen pen;
    pen.start(point);
    for (double g = g_max; g != g_min;) {
        g = std::max(0.98 * g, g_min);
        point = solve(point, g, theta);
        if (ray_failed) return;  // the failed point is not drawn
        pen.line_to(point);
    }
}

}  // namespace

bool clip_ray_segment(double& x1, double& y1, double& x2, double& y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return false;
    // Liang-Barsky: the part of the segment x1 + u dx, u in [0, 1], inside.
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 + coord_limit, coord_limit - x1, y1 + coord_limit, coord_limit - y1};
    double u0 = 0.0, u1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double u = q[i] / p[i];
        if (p[i] < 0.0)
            u0 = std::max(u0, u);
        else
            u1 = std::min(u1, u);
    }
    if (u0 > u1) return false;
    // Far ends lose precision in x1 + u dx: the clamp keeps them in the box.
    const auto inside = [](double v) { return std::clamp(v, -coord_limit, coord_limit); };
    if (u1 < 1.0) {
        x2 = inside(x1 + u1 * dx);
        y2 = inside(y1 + u1 * dy);
    }
    if (u0 > 0.0) {
        x1 = inside(x1 + u0 * dx);
        y1 = inside(y1 + u0 * dy);
    }
    return true;
}

void mset_ray(double t, double g_max, double g_min) {
    draw_ray(solve_mset_ray_point, t, g_max + 1.0, g_max, g_min);
}

void jset_ray(double t, double g_max, double g_min) {
    draw_ray(solve_jset_ray_point, t, g_max, g_max, g_min);
}
