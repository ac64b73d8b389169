// Interior points of an MSet figure. The orbit that stayed bounded is
// followed from its last iterate r0 until it returns close to r0: that gives
// the period P of the attracting cycle. From the cycle's multiplier and its
// derivatives follows a lower bound b on the distance from c to the
// complement, so a disk of b pixels around the point is interior too.
#include <complex>

#include "engine/figure/figure_state.h"
#include "engine/points/mset_interior.h"
#include "engine/points/mset_stages.h"
#include "engine/points/point_colour.h"

using complex = std::complex<double>;

namespace {

// The period colours of scheme 6; every other scheme paints interior colour 3.
void set_interior_colour(int period_colour) {
    set_point_colour(fig.color == 6 ? period_colour : colour_interior);
}

// Period of the cycle through r0, or -(i + 3) with the colour of a search
// that failed at step i (left too far, or no return up to maxperiod).
int find_cycle(complex r0, complex c) {
    complex w = r0, a = 1.0;  // a: derivative of w with respect to r0
    int i = 0;
    for (; i <= fig.maxperiod; ++i) {
        a = 2.0 * w * a;
        w = w * w + c;
        const double d2 = std::norm(w - r0);
        if (d2 > 10.0) return -(i + 3);
        if (d2 < fig.period_tol2) break;
        if (std::norm(a) < 0.95 && d2 < fig.dx2) break;  // attracting, within a pixel
    }
    return i < fig.maxperiod ? i + 1 : -(i + 3);
}

}  // namespace

int evaluate_mset_interior(double zr, double zi, double cr, double ci) {
    return evaluate_mset_cycle(find_cycle(complex(zr, zi), complex(cr, ci)), zr, zi, cr, ci);
}

int evaluate_mset_cycle(int period, double zr, double zi, double cr, double ci) {
    const complex r0(zr, zi), c(cr, ci);
    if (period < 0) {
        if (-period - 3 < fig.maxperiod) count_unsettled_point();  // far from any cycle, not a long period
        set_interior_colour(-period);
        return 0;
    }
    // A: multiplier of the cycle, B: its derivative with respect to c,
    // D: second derivative with respect to the start, F: mixed derivative.
    complex z = r0, a = 1.0, b = 0.0, d = 0.0, f = 0.0;
    for (int k = 0; k < period; ++k) {
        f = 2.0 * (z * f + a * b);
        d = 2.0 * (z * d + a * a);
        a = 2.0 * z * a;
        b = 2.0 * z * b + 1.0;
        z = z * z + c;
    }
    const double gap = 1.0 - std::norm(a);
    if (gap < 0.0) {  // the cycle repels: no estimate
        set_point_colour(colour_interior);
        return 0;
    }
    const double distance = gap / std::abs(f + d * b / (1.0 - a));
    set_interior_colour(period + 2);
    return radius_of(distance / fig.four_dx);
}
