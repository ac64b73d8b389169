// Flood fill up to a boundary colour: a scanline fill with an explicit stack
// of seeds (no recursion, whatever the area). A pixel belongs to the area
// when it is not of the boundary colour; a map of visited pixels lets the
// fill cross pixels that already have the fill colour.
#include <vector>

#include "platform/kit/graphics.h"
#include "platform/kit/kit_state.h"

namespace gfx {

namespace {

struct Seed {
    int x, y;
};

class AreaFill {
public:
    explicit AreaFill(int boundary)
        : boundary_(boundary), visited_(static_cast<size_t>(screen.width_px) * screen.height_px) {}

    void run(int x, int y) {
        stack_.push_back({x, y});
        while (!stack_.empty()) {
            const Seed seed = stack_.back();
            stack_.pop_back();
            if (open(seed.x, seed.y)) fill_run(seed);
        }
    }

private:
    bool open(int x, int y) const {
        const int colour = get_pixel(x, y);
        return colour >= 0 && colour != boundary_ && !visited_[index(x, y)];
    }
    static size_t index(int x, int y) { return static_cast<size_t>(y) * screen.width_px + x; }

    // Fills the run of open pixels through the seed and queues one seed for
    // each run of open pixels touching it in the rows above and below.
    void fill_run(Seed seed) {
        int left = seed.x, right = seed.x;
        while (open(left - 1, seed.y)) --left;
        while (open(right + 1, seed.y)) ++right;
        for (int x = left; x <= right; ++x) visited_[index(x, seed.y)] = true;
        fill_span(seed.y, left, right);
        queue_runs(left, right, seed.y - 1);
        queue_runs(left, right, seed.y + 1);
    }

    void queue_runs(int left, int right, int y) {
        bool in_run = false;
        for (int x = left; x <= right; ++x) {
            const bool now = open(x, y);
            if (now && !in_run) stack_.push_back({x, y});
            in_run = now;
        }
    }

    int boundary_;
    std::vector<bool> visited_;
    std::vector<Seed> stack_;
};

}  // namespace

void flood_fill(coord x, coord y, int boundary_colour) {
    if (!screen.pixels) return;
    AreaFill(boundary_colour & screen.colour_mask).run(x, y);
}

}  // namespace gfx
