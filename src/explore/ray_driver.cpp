// One external ray: approach the starting potential from outside, then walk
// down to the lowest potential, each point solved from the one before and
// joined to it by a line.
#include <algorithm>
#include <cmath>

#include "engine/figure/figure_state.h"
#include "explore/rays.h"
#include "platform/kit/graphics.h"

namespace {

// Far beyond the largest screen, well inside 16 bits: a clipped end point
// keeps the line's direction on the screen to within a pixel.
constexpr double coord_limit = 16383.0;

using Solver = ray_point (*)(ray_point, double, double);

double nearest(double v) { return std::floor(v + 0.5); }
gfx::coord coord(double v) { return static_cast<gfx::coord>(std::lround(v)); }

// Solves from g_start down to g_max (one solve when they are equal); false
// when a solve failed.
bool approach(RayTracer& tracer, double g_start, double g_max) {
    tracer.start(g_start);
    for (double g = g_start;;) {
        tracer.solve(g);
        if (ray_failed) return false;
        if (g == g_max) return true;
        g = std::max(0.9 * g, g_max);
    }
}

// The solves of the doubles, from the point before.
class DoubleTracer : public RayTracer {
public:
    DoubleTracer(Solver solver, double theta) : solve_(solver), theta_(theta) {}
    void start(double g) override { point_ = std::polar(std::exp(g), theta_); }
    void solve(double g) override { point_ = solve_(point_, g, theta_); }
    RayPixel position() const override {
        return {(point_.real() - fig.xmin) / fig.dx, (fig.ymax - point_.imag()) / fig.dy};
    }

private:
    Solver solve_;
    double theta_;
    ray_point point_;
};

}  // namespace

void RayPen::start(RayPixel at) {
    x = nearest(at.x);
    y = nearest(at.y);
}

void RayPen::line_to(RayPixel to) {
    double x1 = x, y1 = y, x2 = nearest(to.x), y2 = nearest(to.y);
    x = x2;
    y = y2;
    if (!clip_ray_segment(x1, y1, x2, y2)) return;
    gfx::move_to(coord(x1), coord(y1));
    gfx::line_to(coord(x2), coord(y2));
}

void walk_ray(RayTracer& tracer, double g_start, double g_max, double g_min) {
    ray_failed = 0;
    if (!approach(tracer, g_start, g_max)) return;
    RayPen pen;
    pen.start(tracer.position());
    for (double g = g_max; g != g_min;) {
        g = std::max(0.98 * g, g_min);
        tracer.solve(g);
        if (ray_failed) return;  // the failed point is not drawn
        pen.line_to(tracer.position());
    }
}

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
    DoubleTracer tracer(solve_mset_ray_point, ray_two_pi * t);
    walk_ray(tracer, g_max + 1.0, g_max, g_min);
}

void jset_ray(double t, double g_max, double g_min) {
    DoubleTracer tracer(solve_jset_ray_point, ray_two_pi * t);
    walk_ray(tracer, g_max, g_max, g_min);
}
