// Skipping steps of a perturbed orbit: wherever the difference e from the
// reference is far below the reference point Z_m, its square counts for
// nothing, and a run of 2^k steps from m is the bilinear map
//   e <- A e + B dc,   dz <- A dz + B dx   (the derivative times dx),
// with A the product of the 2 Z_j and B the sum the steps build up. Each
// map holds while |e| stays below a radius at every step of its run; maps
// of 2^k steps are merged from two of 2^(k-1), so that one test skips a
// whole run. The map of one step holds for |e| < 2^-24 |Z_m|, where e^2 is
// below 2^-25 of 2 Z_m e: the skipped orbits paint the pictures of the
// stepped ones (tested against them and against MPFR).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

struct ReferenceOrbit;

// One map: what a search reads first, then what a skip applies; one cache
// line.
struct alignas(64) BilinearStep {
    double r2 = -1.0;  // |e|^2 below which the map holds (-1: never)
    // The largest |A| and |B| of the runs from the start to each of its
    // steps: a bound of the derivative's size within the run.
    double a_most = 0.0, b_most = 0.0;
    double ar = 0.0, ai = 0.0;  // A
    double br = 0.0, bi = 0.0;  // B
    double closest2 = 0.0;      // the least |Z_j|^2 of the points the run reaches
};

// A found map and the number of steps it skips.
struct BilinearSkip {
    const BilinearStep* step = nullptr;
    int length = 0;
};

class BilinearSteps {
public:
    // Builds the maps along `orbit` for offsets up to dc_most 2^dc_exp
    // (none when the steps add no offset, as a JSet's: B is then 0), in at
    // most `budget` bytes: the shortest runs are left out as far as needed
    // (slower, the same orbits). Empty when the orbit is too short.
    void build(const ReferenceOrbit& orbit, double dc_most, int dc_exp, bool with_offset,
               std::size_t budget);
    // The same along the orbit's points re[m] + i im[m], m = 0 to the last.
    void build(const std::vector<double>& re, const std::vector<double>& im, double dc_most,
               int dc_exp, bool with_offset, std::size_t budget);
    void clear();
    bool empty() const { return runs_.empty(); }

    // The longest map from reference step m that `holds` for the orbit at
    // hand and skips at most `left` steps; no step when none does. A longer
    // run from the same step holds for less (a smaller radius, a larger
    // derivative), so the search goes up from the shortest and stops at the
    // first that does not hold.
    template <typename Holds>
    BilinearSkip find(int m, int left, Holds holds) const {
        const unsigned i = static_cast<unsigned>(m - 1);
        if (m < 1 || (i & start_mask_) != 0 || (i >> first_level_) >= starts_) return {};
        const std::size_t j = i >> first_level_;
        const BilinearStep* run = runs_.data() + first_run_[j];
        const BilinearStep* const end = runs_.data() + first_run_[j + 1];
        BilinearSkip found;
        for (int length = 1 << first_level_; run != end && length <= left; ++run, length *= 2) {
            if (!holds(*run)) break;
            found = {run, length};
        }
        return found;
    }

    // The same for a difference of |e|^2 = e2 and a derivative of |dz|^2 =
    // d2 (times dx; dx_size is |dx|) that must stay below sqrt(limit2).
    BilinearSkip find(int m, int left, double e2, double d2, double dx_size, double limit2) const {
        double d_size = -1.0;
        return find(m, left, [&](const BilinearStep& s) {
            if (!(e2 < s.r2)) return false;
            if (d_size < 0.0) d_size = std::sqrt(d2);
            const double bound = s.a_most * d_size + s.b_most * dx_size;
            return bound * bound < limit2;
        });
    }

private:
    // The runs from step 1 + j 2^first_level_ lie at runs_[first_run_[j]]
    // on, shortest first, up to first_run_[j + 1]: one search reads
    // consecutive memory.
    std::vector<BilinearStep> runs_;
    std::vector<std::uint32_t> first_run_;
    std::size_t starts_ = 0;
    int first_level_ = 1;
    unsigned start_mask_ = 1;  // 2^first_level_ - 1
};

// Whether figures computed by perturbation skip steps so (TAVIX_APPROX=0
// turns it off).
bool bilinear_steps_wanted();
