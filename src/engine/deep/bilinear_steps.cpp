#include "engine/deep/bilinear_steps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/deep/deep_window.h"

namespace {

// The map of one step holds while |e| < holds_below |Z_m|.
constexpr double holds_below = 0x1p-24;
// Maps whose A or B pass this size are left out: their products with a
// difference or an offset could leave the doubles.
constexpr double largest_factor = 0x1p900;
// Maps that hold only below this radius are left out: the squares of such
// differences may leave the normal doubles.
constexpr double least_radius = 0x1p-500;

void set_radius(BilinearStep& s, double radius) {
    if (radius >= least_radius) s.r2 = radius * radius;
}

BilinearStep one_step(const std::vector<double>& re, const std::vector<double>& im, std::size_t m,
                      bool with_offset) {
    const double zr = re[m], zi = im[m];
    BilinearStep s;
    s.ar = 2.0 * zr;
    s.ai = 2.0 * zi;
    s.br = with_offset ? 1.0 : 0.0;
    set_radius(s, holds_below * std::hypot(zr, zi));
    s.a_most = std::hypot(s.ar, s.ai);
    s.b_most = s.br;
    const double nr = re[m + 1], ni = im[m + 1];
    s.closest2 = nr * nr + ni * ni;
    return s;
}

// x's run, then y's.
BilinearStep merged(const BilinearStep& x, const BilinearStep& y, double dc_most, int dc_exp) {
    BilinearStep s;
    s.ar = y.ar * x.ar - y.ai * x.ai;
    s.ai = y.ar * x.ai + y.ai * x.ar;
    s.br = y.ar * x.br - y.ai * x.bi + y.br;
    s.bi = y.ar * x.bi + y.ai * x.br + y.bi;
    const double ax = std::hypot(x.ar, x.ai), bx = std::hypot(x.br, x.bi);
    s.a_most = std::max(x.a_most, y.a_most * ax);
    s.b_most = std::max(x.b_most, y.a_most * bx + y.b_most);
    s.closest2 = std::min(x.closest2, y.closest2);
    if (x.r2 < 0.0 || y.r2 < 0.0) return s;
    // e below x's radius, and after x's run (|A_x| |e| + |B_x| |dc| at most)
    // below y's.
    const double radius =
        std::min(std::sqrt(x.r2), (std::sqrt(y.r2) - std::ldexp(bx * dc_most, dc_exp)) / ax);
    if (std::hypot(s.ar, s.ai) < largest_factor && std::hypot(s.br, s.bi) < largest_factor)
        set_radius(s, radius);
    return s;
}

}  // namespace

void BilinearSteps::clear() {
    runs_.clear();
    first_run_.clear();
    starts_ = 0;
}

void BilinearSteps::build(const ReferenceOrbit& orbit, double dc_most, int dc_exp,
                          bool with_offset, std::size_t budget) {
    build(orbit.re, orbit.im, dc_most, dc_exp, with_offset, budget);
}

void BilinearSteps::build(const std::vector<double>& re, const std::vector<double>& im,
                          double dc_most, int dc_exp, bool with_offset, std::size_t budget) {
    clear();
    // A run of one step is no faster than the step itself: runs start at 2.
    first_level_ = 1;
    const std::size_t last = re.size() > 0 ? re.size() - 1 : 0;
    if (last < 3) return;
    std::vector<BilinearStep> level(last - 1);
    for (std::size_t m = 1; m < last; ++m) level[m - 1] = one_step(re, im, m, with_offset);
    // The levels from first_level_ on take about twice the first of them.
    while (2 * (level.size() >> first_level_) * sizeof(BilinearStep) > budget) ++first_level_;
    if ((level.size() >> first_level_) == 0) return;
    start_mask_ = (1u << first_level_) - 1;
    // levels[k - first_level_][j]: the run of 2^k steps from step 1 + j 2^k.
    std::vector<std::vector<BilinearStep>> levels;
    for (int k = 0; !level.empty(); ++k) {
        if (k >= first_level_) levels.push_back(level);
        std::vector<BilinearStep> next(level.size() / 2);
        for (std::size_t j = 0; j < next.size(); ++j)
            next[j] = merged(level[2 * j], level[2 * j + 1], dc_most, dc_exp);
        level.swap(next);
    }
    // Regrouped by their first step.
    starts_ = levels.front().size();
    first_run_.reserve(starts_ + 1);
    for (std::size_t j = 0; j < starts_; ++j) {
        first_run_.push_back(static_cast<std::uint32_t>(runs_.size()));
        for (std::size_t k = 0; k < levels.size() && (j & ((std::size_t{1} << k) - 1)) == 0; ++k) {
            const std::size_t index = j >> k;
            if (index >= levels[k].size()) break;
            runs_.push_back(levels[k][index]);
        }
    }
    first_run_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

bool bilinear_steps_wanted() {
    const char* value = std::getenv("TAVIX_APPROX");
    return !(value && std::strcmp(value, "0") == 0);
}
