// Several points of an MSet figure evaluated at once. The escape loop is a
// chain of dependent multiplies and adds, so a core runs one orbit far below
// its arithmetic throughput; here several orbits run side by side, one in
// each lane of a vector, each lane doing exactly the operations of
// evaluate_mset_point in the same order (this file is compiled without
// contraction into fused multiply-adds), so that every result is bit for bit
// the one evaluate_mset_point gives. The orbits that settle are searched for
// their cycle side by side in the same way.
#include <algorithm>
#include <climits>
#include <cmath>

#ifdef __x86_64__
#include <immintrin.h>
#endif

#include "engine/figure/figure_state.h"
#include "engine/points/mset.h"
#include "engine/points/mset_stages.h"
#include "engine/points/point_colour.h"

namespace {

// The lanes of a vector of doubles where a comparison holds, as bits.
// (Vectors are passed by reference throughout: passed by value, four lanes
// would pass differently with AVX and without.)
template <class Mask>
int bits(const Mask& mask) {
    int result = 0;
    for (int i = 0; i < static_cast<int>(sizeof mask / sizeof mask[0]); ++i) result |= (mask[i] != 0) << i;
    return result;
}

// Two lanes, native on every 64-bit target.
__extension__ using Lanes2 = double __attribute__((vector_size(2 * sizeof(double))));
__extension__ using Mask2 = long long __attribute__((vector_size(2 * sizeof(long long))));
#ifdef __SSE2__
template <>
int bits(const Mask2& mask) {
    return _mm_movemask_pd(reinterpret_cast<__m128d>(mask));
}
#endif

#ifdef __x86_64__
// Four lanes on processors with AVX, used where the processor has it.
__extension__ using Lanes4 = double __attribute__((vector_size(4 * sizeof(double))));
__extension__ using Mask4 = long long __attribute__((vector_size(4 * sizeof(long long))));
template <>
__attribute__((target("avx"))) int bits(const Mask4& mask) {
    return _mm256_movemask_pd(reinterpret_cast<__m256d>(mask));
}
#endif

bool two_lanes_only = false;  // evaluate_mset_points_in_two_lanes

// The orbits of two vectors of lanes, interleaved so that the core has
// independent chains to work on: lane l is element l % width of vector
// l / width. An idle lane computes with a point that is not a number, so
// that its orbit never ends.
template <class Lanes>
struct Orbits {
    static constexpr int width = sizeof(Lanes) / sizeof(double), lane_count = 2 * width;
    Lanes x[2], y[2], x2[2], y2[2], dr[2], di[2], cr[2], ci[2];

    // One step of every lane; true when an orbit ends at it.
    template <class Mask>
    [[gnu::always_inline]] bool step_ends_an_orbit(const Lanes& deriv_limit2, const Lanes& bound) {
        int ends = 0;
        for (int v = 0; v < 2; ++v) {
            const Lanes t = 2.0 * (x[v] * dr[v] - y[v] * di[v]) + 1.0;
            di[v] = 2.0 * (x[v] * di[v] + y[v] * dr[v]);
            dr[v] = t;
            y[v] = 2.0 * x[v] * y[v] + ci[v];
            x[v] = x2[v] - y2[v] + cr[v];
            x2[v] = x[v] * x[v];
            y2[v] = y[v] * y[v];
            ends |= bits<Mask>(deriv_limit2 < dr[v] * dr[v] + di[v] * di[v]) | bits<Mask>(bound <= x2[v] + y2[v]);
        }
        return ends != 0;
    }
};

// An orbit that stayed bounded: its last z, its point c, and the index of
// its result.
struct Settled {
    int point;
    double zr, zi, cr, ci;
};

// The cycle search of evaluate_mset_interior for `count` settled orbits, at
// most a vector's width, side by side, with the operations std::complex
// makes of it. (std::complex also
// mends a product whose parts both come out not a number, from infinite
// factors: w stays within sqrt(10) of the finite r0 here, and a derivative a
// that overflowed fails the attracting test whether mended or not, so the
// plain products decide alike.)
template <class Lanes, class Mask>
[[gnu::always_inline]] inline void find_cycles(const Settled* settled, int count, int* cycles) {
    constexpr int width = sizeof(Lanes) / sizeof(double);
    Lanes r0r{}, r0i{}, cr{}, ci{};
    for (int l = 0; l < width; ++l) {  // spare lanes repeat the last orbit
        const Settled& s = settled[std::min(l, count - 1)];
        r0r[l] = s.zr, r0i[l] = s.zi, cr[l] = s.cr, ci[l] = s.ci;
    }
    const Lanes too_far = Lanes{} + 10.0, period_tol2 = Lanes{} + fig.period_tol2;
    const Lanes dx2 = Lanes{} + fig.dx2, attracting = Lanes{} + 0.95;
    const int maxperiod = fig.maxperiod;
    Lanes wr = r0r, wi = r0i, ar = Lanes{} + 1.0, ai = Lanes{};
    int open = (1 << count) - 1, i = 0;
    for (; i <= maxperiod && open; ++i) {
        const Lanes tr = 2.0 * wr, ti = 2.0 * wi;                       // 2 w
        const Lanes nr = tr * ar - ti * ai, ni = tr * ai + ti * ar;     // 2 w a
        const Lanes sr = wr * wr - wi * wi, si = wr * wi + wi * wr;     // w^2
        ar = nr, ai = ni;
        wr = sr + cr, wi = si + ci;
        const Lanes er = wr - r0r, ei = wi - r0i;
        const Lanes d2 = er * er + ei * ei;
        const int left = open & bits<Mask>(too_far < d2);
        const int closed = open & ~left &
                           (bits<Mask>(d2 < period_tol2) | (bits<Mask>(ar * ar + ai * ai < attracting) &
                                                             bits<Mask>(d2 < dx2)));
        for (int l = 0; l < count; ++l) {
            if (left >> l & 1) cycles[l] = -(i + 3);
            if (closed >> l & 1) cycles[l] = i < maxperiod ? i + 1 : -(i + 3);
        }
        open &= ~(left | closed);
    }
    for (int l = 0; l < count; ++l)
        if (open >> l & 1) cycles[l] = -(i + 3);
}

// The results of `count` settled orbits, at most a vector's width.
template <class Lanes, class Mask>
[[gnu::always_inline]] inline void settle(const Settled* settled, int count, PointResult* results) {
    int cycles[sizeof(Lanes) / sizeof(double)];
    find_cycles<Lanes, Mask>(settled, count, cycles);
    for (int l = 0; l < count; ++l) {
        const Settled& s = settled[l];
        const int radius = evaluate_mset_cycle(cycles[l], s.zr, s.zi, s.cr, s.ci);
        results[s.point] = PointResult{last_point_colour(), radius};
    }
}

template <class Lanes, class Mask>
[[gnu::always_inline]] inline void evaluate_in_lanes(const int* cols, int count, int row,
                                                     PointResult* results) {
    using Lane = Orbits<Lanes>;
    const int maxiter = fig.maxiter;
    const double ci = fig.ymax - row * fig.dy;
    const double deriv_limit2 = fig.deriv_limit2;
    const Lanes limit_lanes = Lanes{} + deriv_limit2, bound_lanes = Lanes{} + escape_bound;
    Lane o{};
    int point[Lane::lane_count] = {};      // index of the lane's point
    int last_step[Lane::lane_count] = {};  // the step at which the lane's orbit has made maxiter steps
    int next = 0, step = 0, live_count = 0;
    Settled settled[Lane::width];  // waiting for their cycle search
    int settled_count = 0;
    // Starts the orbit of the next point in lane l, or leaves the lane idle.
    const auto start = [&](int l) {
        const int v = l / Lane::width, i = l % Lane::width;
        o.x[v][i] = o.y[v][i] = o.x2[v][i] = o.y2[v][i] = o.dr[v][i] = o.di[v][i] = 0.0;
        if (next == count) {
            o.cr[v][i] = o.ci[v][i] = std::nan("");
            last_step[l] = INT_MAX;
            return;
        }
        point[l] = next++;
        o.cr[v][i] = fig.xmin + cols[point[l]] * fig.dx;
        o.ci[v][i] = ci;
        last_step[l] = step + maxiter;
        ++live_count;
    };
    for (int l = 0; l < Lane::lane_count; ++l) start(l);
    while (live_count > 0) {
        const int first_last_step = *std::min_element(last_step, last_step + Lane::lane_count);
        do ++step;
        while (!o.template step_ends_an_orbit<Mask>(limit_lanes, bound_lanes) && step != first_last_step);
        for (int l = 0; l < Lane::lane_count; ++l) {
            if (last_step[l] == INT_MAX) continue;
            const int v = l / Lane::width, i = l % Lane::width;
            const double dz2 = o.dr[v][i] * o.dr[v][i] + o.di[v][i] * o.di[v][i];
            const double e = o.x2[v][i] + o.y2[v][i];
            if (dz2 > deriv_limit2) {
                set_point_colour(colour_boundary);
                results[point[l]] = PointResult{last_point_colour(), 0};
            } else if (e >= escape_bound) {
                const int radius = colour_escaped_mset_point(e, dz2, step - (last_step[l] - maxiter) - 1, o.y[v][i]);
                results[point[l]] = PointResult{last_point_colour(), radius};
            } else if (step == last_step[l]) {
                settled[settled_count++] = Settled{point[l], o.x[v][i], o.y[v][i], o.cr[v][i], o.ci[v][i]};
                if (settled_count == Lane::width) settle<Lanes, Mask>(settled, settled_count, results);
                settled_count %= Lane::width;
            } else {
                continue;
            }
            --live_count;
            start(l);
        }
    }
    if (settled_count > 0) settle<Lanes, Mask>(settled, settled_count, results);
}

#ifdef __x86_64__
__attribute__((target("avx"))) void evaluate_in_four_lanes(const int* cols, int count, int row,
                                                           PointResult* results) {
    evaluate_in_lanes<Lanes4, Mask4>(cols, count, row, results);
}
#endif

}  // namespace

void evaluate_mset_points(const int* cols, int count, int row, PointResult* results) {
    if (fig.maxiter <= 0) {
        for (int k = 0; k < count; ++k) {
            results[k].radius = evaluate_mset_point(cols[k], row);
            results[k].colour = last_point_colour();
        }
        return;
    }
#ifdef __x86_64__
    static const bool has_avx = __builtin_cpu_supports("avx");
    if (has_avx && !two_lanes_only) return evaluate_in_four_lanes(cols, count, row, results);
#endif
    evaluate_in_lanes<Lanes2, Mask2>(cols, count, row, results);
}

void evaluate_mset_points_in_two_lanes(bool only) { two_lanes_only = only; }
