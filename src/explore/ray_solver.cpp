// The Newton solves behind the external rays. A point of potential G and
// angle theta satisfies ln z_n = 2^n (G + i theta) once z_n has escaped; each
// Newton step re-iterates from scratch and corrects the point by
// z_n (eG + i eA) / (dz_n / dpoint).
#include <cmath>

#include "engine/figure/figure_state.h"
#include "explore/rays.h"
#include "platform/host/console.h"

int16_t ray_failed = 0;
ray_point jset_coef[jset_degree];
ray_point jset_deriv_coef[jset_degree];

namespace {

constexpr double first_error = 100.0;
// 2^1024 is beyond the doubles: an orbit that has not escaped by then has no
// usable potential or angle, and is taken as a point inside the set.
constexpr int escape_limit = 1024;

// The escaped orbit: z_n, its derivative with respect to the solved-for
// point, and s = degree^n.
struct Escape {
    ray_point z, deriv;
    double s;
};

bool escape_mset(ray_point c, Escape& e) {
    double zr = c.real(), zi = c.imag(), dr = 1.0, di = 0.0, s = 1.0;
    const double cr = c.real(), ci = c.imag();
    for (int n = 0; zr * zr + zi * zi < ray_escape_radius2; ++n) {
        if (n == escape_limit) return false;
        const double new_dr = 2.0 * (zr * dr - zi * di) + 1.0;
        di = 2.0 * (zr * di + zi * dr);
        dr = new_dr;
        const double new_zr = zr * zr - zi * zi + cr;
        zi = 2.0 * zr * zi + ci;
        zr = new_zr;
        s *= 2.0;
    }
    e = {{zr, zi}, {dr, di}, s};
    return true;
}

bool escape_jset(ray_point z0, Escape& e) {
    ray_point z = z0, deriv = 1.0;
    double s = 1.0;
    for (int n = 0; std::norm(z) < ray_escape_radius2; ++n) {
        if (n == escape_limit) return false;
        // Horner's rule for f and f' together, both from the old z.
        ray_point p = z + jset_coef[jset_degree - 1];
        ray_point q = jset_deriv_coef[jset_degree - 1];
        for (int k = jset_degree - 2; k >= 0; --k) {
            p = p * z + jset_coef[k];
            q = q * z + jset_deriv_coef[k];
        }
        z = p;
        deriv = q * deriv;
        s *= jset_degree;
    }
    e = {z, deriv, s};
    return true;
}

// Newton's method on the point until the error stops improving. Comparisons
// are written so that a NaN error ends the solve as a failure.
template <bool (*escape)(ray_point, Escape&)>
ray_point solve_ray_point(ray_point point, double g, double theta) {
    double err_prev = first_error;
    for (;;) {
        Escape e;
        if (!escape(point, e)) {
            report_ray_failure();
            return point;
        }
        const double e_g = e.s * g - std::log(std::abs(e.z));
        double e_a = e.s * theta - std::atan2(e.z.imag(), e.z.real());
        e_a -= ray_two_pi * std::floor(e_a / ray_two_pi + 0.5);  // into [-pi, pi)
        const double err = e_g * e_g + e_a * e_a;
        if (!(err < err_prev)) {
            if (!(err <= ray_accepted_error)) report_ray_failure();
            return point;
        }
        point += e.z * ray_point(e_g, e_a) / e.deriv;
        err_prev = err;
    }
}

}  // namespace

void report_ray_failure() {
    console::out("\a\a");
    console::flush_out();
    ray_failed = 1;
}

void set_jset_polynomial() {
    for (int k = 0; k < jset_degree; ++k) jset_coef[k] = jset_deriv_coef[k] = 0.0;
    jset_coef[0] = {fig.c_real, fig.c_imag};
    jset_deriv_coef[1] = 2.0;
}

ray_point solve_mset_ray_point(ray_point c, double g, double theta) {
    return solve_ray_point<escape_mset>(c, g, theta);
}

ray_point solve_jset_ray_point(ray_point z0, double g, double theta) {
    return solve_ray_point<escape_jset>(z0, g, theta);
}
