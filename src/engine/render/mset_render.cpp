// The MSet renderer. The screen is its work list: every pixel still at
// colour 0 starts a disk fill. When the real axis crosses the window, the
// rows above it are computed once and painted twice, mirrored about the
// axis (MSet figures are symmetric under conjugation of c).
#include "engine/deep/deep_window.h"
#include "engine/deep/perturbation.h"
#include "engine/figure/figure_state.h"
#include "engine/figure/window_shift.h"
#include "engine/fill/disk_fill.h"
#include "engine/fill/look_ahead.h"
#include "engine/fill/render_plan.h"
#include "engine/fill/scan_batch.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"

namespace {

constexpr int binary_decomposition = 5;  // colours a point and its mirror differently

RowEnd run_plain_plan() { return fill_rows(0, fig.maxy, 0, fig.maxx, fill_mset_pixel); }

// Rows above the axis row with their mirrors, the axis row, then the rows
// whose mirror lies off the screen.
RowEnd run_symmetric_plan(int axis_row) {
    const int sum = fig.mirror_row_sum;
    const bool axis_in_upper_half = sum < fig.maxy;
    const int first = axis_in_upper_half ? 0 : sum - fig.maxy;
    RowEnd end = fill_rows(first, axis_row - 1, 0, fig.maxx, fill_mset_pixel_mirrored);
    if (end == RowEnd::go_on) end = fill_rows(axis_row, axis_row, 0, fig.maxx, fill_mset_pixel);
    if (end != RowEnd::go_on) return end;
    if (axis_in_upper_half) return fill_rows(sum + 1, fig.maxy, 0, fig.maxx, fill_mset_pixel);
    return fill_rows(0, sum - fig.maxy - 1, 0, fig.maxx, fill_mset_pixel);
}

}  // namespace

void fill_mset_pixel(int col, int row) { fill_mset_row_from(col, row, no_mirror); }

void fill_mset_pixel_mirrored(int col, int row) {
    fill_mset_row_from(col, row, Mirror{true, 1, 0, fig.mirror_row_sum});
}

int compute_mset() {
    if (window_is_deep()) return compute_mset_deep();
    set_window_from_center();
    return compute_mset_in_window();
}

int compute_mset_in_window() {
    begin_computation();
    const int axis_row = shift_to_real_axis();
    if (axis_row >= 0) fig.mirror_row_sum = 2 * axis_row;
    prepare_figure_constants();
    const bool symmetric = axis_row >= 0 && fig.color != binary_decomposition;
    RowEnd end;
    {
        const LookAhead helpers(evaluate_mset_point, evaluate_mset_points);
        end = symmetric ? run_symmetric_plan(axis_row) : run_plain_plan();
    }
    return end_computation(end);
}
