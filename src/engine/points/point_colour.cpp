#include "engine/points/point_colour.h"

#include <atomic>
#include <cmath>
#include <cstdint>

#include "engine/figure/figure_state.h"
#include "platform/kit/graphics.h"

int radius_of(double v) {
    if (!(v >= 0.0 && v < 2147483648.0)) return 0;  // also catches NaN
    return static_cast<int>(std::floor(v));
}

// The band number k is a whole number kept as a double, so that distances
// beyond 32 bits keep cycling through the bands exactly; fmod is exact and
// its sign follows the dividend, like the remainder of integer division.
int distance_band(double p, bool cut_to_16_bits) {
    const bool wide = fig.num_colors == 256;
    double k = std::floor(wide ? p : p / 16.0);
    if (!std::isfinite(k)) k = 0.0;
    if (cut_to_16_bits) k = static_cast<int16_t>(static_cast<int>(std::fmod(k, 65536.0)));
    const int bands = wide ? 224 : 12;
    const int first = wide ? 32 : 4;
    return first + static_cast<int>(std::fmod(k, bands));
}

namespace {
std::atomic<long> unsettled{0};
thread_local int point_colour = 0;
thread_local bool drawing_thread = true;
}  // namespace

void set_point_colour(int colour) {
    if ((colour & gfx::screen.colour_mask) == 0) colour = colour_interior;
    point_colour = colour & gfx::screen.colour_mask;
    if (drawing_thread) gfx::set_color(colour);
}

int last_point_colour() { return point_colour; }

void record_point_colours_only() { drawing_thread = false; }

int colour_escaped_point(int scheme, double p, int n, double zi, bool disk_allowed) {
    if (p < fig.thickness) {
        set_point_colour(colour_boundary);
        return 0;
    }
    switch (scheme) {
    case 1:
        set_point_colour(colour_exterior);
        return disk_allowed ? radius_of(p) : 0;
    case 2:
        set_point_colour(distance_band(p, false));
        return disk_allowed ? radius_of(p) : 0;
    case 3:
        set_point_colour(distance_band(p, true));
        return 0;
    case 4:
        set_point_colour(colour_interior + n % fig.escape_colors);
        return 0;
    default:
        set_point_colour(zi > 0.0 ? colour_exterior : colour_exterior_below);
        return 0;
    }
}

void count_unsettled_point() { unsettled.fetch_add(1, std::memory_order_relaxed); }

long unsettled_points() { return unsettled.load(std::memory_order_relaxed); }

void reset_unsettled_points() { unsettled.store(0, std::memory_order_relaxed); }
