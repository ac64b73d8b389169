// The renderers for deep windows: the window and reference orbits set up in
// many bits, then the disk fill over every row, as the plain plan of the
// double renderers (no symmetry shift at depth).
#include "engine/deep/deep_window.h"
#include "engine/deep/perturbation.h"
#include "engine/figure/figure_state.h"
#include "engine/fill/disk_fill.h"
#include "engine/fill/look_ahead.h"
#include "engine/fill/render_plan.h"
#include "engine/render/renderers.h"

namespace {

void fill_mset_pixel_deep(int col, int row) {
    disk_fill(col, row, evaluate_mset_point_deep, no_mirror);
}

void fill_jset_pixel_deep(int col, int row) {
    disk_fill(col, row, evaluate_jset_point_deep, no_mirror);
}

// The perturbed evaluations read only the pixel, the figure and the
// reference orbits, so helper threads evaluate ahead of the fill here too.
int compute_deep(PixelFill fill, PointEvaluation evaluate, const DeepPart* part) {
    begin_computation();
    const RowEnd set_up = set_up_deep_window(part);
    if (set_up != RowEnd::go_on) return end_computation(set_up);
    prepare_figure_constants();
    RowEnd end;
    {
        const LookAhead helpers(evaluate);
        end = fill_rows(0, fig.maxy, 0, fig.maxx, fill);
    }
    return end_computation(end);
}

}  // namespace

int compute_mset_deep(const DeepPart* part) {
    return compute_deep(fill_mset_pixel_deep, evaluate_mset_point_deep, part);
}
int compute_jset_deep(const DeepPart* part) {
    return compute_deep(fill_jset_pixel_deep, evaluate_jset_point_deep, part);
}
