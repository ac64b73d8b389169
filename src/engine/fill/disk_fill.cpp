// The fill keeps its jumps on a stack of its own rather than on the call
// stack: a recursion as deep as the figure asks for (up to one level per
// evaluated pixel) then never exhausts the real stack, and the pixels are
// still visited in the order of the recursion.
#include "engine/fill/disk_fill.h"

#include <algorithm>
#include <vector>

#include "engine/figure/figure_state.h"
#include "engine/fill/look_ahead.h"
#include "engine/fill/watch.h"
#include "platform/kit/graphics.h"
#include "platform/process/start_timing.h"

unsigned long long point_evaluations = 0;

namespace {

// Any disk with a centre on the screen or its mirror image and a radius of
// this many pixels covers every screen, and its box still fits the graphics
// kit's 16-bit coordinates; larger disks are painted with this radius, and
// their jumps land off the screen either way.
constexpr int max_disk_radius = 16383;

struct Jump {
    int col, row;  // centre of the disk jumped from
    int s, m;      // straight and diagonal jump lengths
    int next;      // the next of the eight jumps, 8 when all are done
};

// The fill's own stack; it keeps its storage from one fill to the next.
std::vector<Jump> pending;

constexpr int jump_cols[8] = {0, 0, 1, -1, 1, -1, 1, -1};
constexpr int jump_rows[8] = {1, -1, 0, 0, 1, -1, -1, 1};

void paint(int col, int row, int radius) {
    if (radius <= 0) {
        gfx::set_pixel(col, row);
        return;
    }
    gfx::ellipse(gfx::Fill::interior, static_cast<gfx::coord>(col - radius),
                 static_cast<gfx::coord>(row - radius), static_cast<gfx::coord>(col + radius),
                 static_cast<gfx::coord>(row + radius));
}

// Computes and paints (col, row) if it is on the screen and still at
// colour 0. Returns the jump length s when the fill goes on from it, else 0.
int visit(int col, int row, PointEvaluation evaluate, const Mirror& mirror) {
    if (col < 0 || col > fig.maxx || row < 0 || row > fig.maxy) return 0;
    if (gfx::get_pixel(col, row) != 0) return 0;
    if (point_evaluations++ == 0) start_timing::first_evaluation();
    const int radius = std::min(evaluate_with_help(col, row, evaluate), max_disk_radius);
    paint(col, row, radius);
    if (mirror.active) paint(mirror.col_sign * col + mirror.col_sum, mirror.row_sum - row, radius);
    if (watching) watch_point(col, row);
    if (radius <= 0) return 0;
    const int s = radius + 1;
    return s <= fig.minrecur ? 0 : s;
}

Jump jump_from(int col, int row, int s) {
    return {col, row, s, static_cast<int>(s / 1.4142 + 0.5), 0};
}

}  // namespace

void disk_fill(int col, int row, PointEvaluation evaluate, const Mirror& mirror) {
    const int s = visit(col, row, evaluate, mirror);
    if (s == 0) return;
    pending.clear();
    pending.push_back(jump_from(col, row, s));
    while (!pending.empty()) {
        Jump& from = pending.back();
        if (from.next == 8) {
            pending.pop_back();
            continue;
        }
        const int k = from.next++;
        const int length = k < 4 ? from.s : from.m;
        const int to_col = from.col + jump_cols[k] * length;
        const int to_row = from.row + jump_rows[k] * length;
        const int to_s = visit(to_col, to_row, evaluate, mirror);
        if (to_s != 0) pending.push_back(jump_from(to_col, to_row, to_s));
    }
}
