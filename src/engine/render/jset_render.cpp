// The JSet renderer. Like the MSet renderer it fills disks from every pixel
// still at colour 0. A Julia set of z^2 + c is symmetric under z -> -z, so
// when the origin lies inside the window, one row is put on the real axis,
// one column on the imaginary axis, and every point computed on one side of
// the centre is painted at its point mirror too.
#include "engine/deep/deep_window.h"
#include "engine/deep/perturbation.h"
#include "engine/figure/figure_state.h"
#include "engine/figure/window_shift.h"
#include "engine/fill/disk_fill.h"
#include "engine/fill/look_ahead.h"
#include "engine/fill/render_plan.h"
#include "engine/points/jset.h"
#include "engine/render/renderers.h"

namespace {

bool origin_inside() {
    return fig.xmin < 0.0 && 0.0 < fig.xmax && fig.ymin < 0.0 && 0.0 < fig.ymax;
}

RowEnd run_plain_plan() { return fill_rows(0, fig.maxy, 0, fig.maxx, fill_jset_pixel); }

// Four passes around the centre pixel (q0, r0): the rows above the axis row
// with their mirrors; the axis row left of the centre and the centre with
// theirs; then the columns and the rows whose mirrors lie off the screen.
RowEnd run_symmetric_plan(int r0, int q0) {
    const int cx = fig.mirror_col_sum, ry = fig.mirror_row_sum;
    const int maxx = fig.maxx, maxy = fig.maxy;
    const int r_lo = ry > maxy ? ry - maxy : 0;
    const int q_lo = cx > maxx ? cx - maxx : 0;
    const int q_hi = cx < maxx ? cx : maxx;

    RowEnd end = fill_rows(r_lo, r0 - 1, q_lo, q_hi, fill_jset_pixel_mirrored);
    if (end != RowEnd::go_on) return end;
    fill_span(r0, q_lo, q0 - 1, fill_jset_pixel_mirrored);
    fill_jset_pixel_mirrored(q0, r0);
    end = poll_keyboard();
    if (end != RowEnd::go_on) return end;

    const int last_mirrored_row = ry < maxy ? ry : maxy;
    end = cx < maxx ? fill_rows(r_lo, last_mirrored_row, cx + 1, maxx, fill_jset_pixel)
                    : fill_rows(r_lo, last_mirrored_row, 0, cx - maxx, fill_jset_pixel);
    if (end != RowEnd::go_on) return end;
    return ry < maxy ? fill_rows(ry + 1, maxy, 0, maxx, fill_jset_pixel)
                     : fill_rows(0, ry - maxy, 0, maxx, fill_jset_pixel);
}

}  // namespace

void fill_jset_pixel(int col, int row) { disk_fill(col, row, evaluate_jset_point, no_mirror); }

void fill_jset_pixel_mirrored(int col, int row) {
    disk_fill(col, row, evaluate_jset_point,
              Mirror{true, -1, fig.mirror_col_sum, fig.mirror_row_sum});
}

int compute_jset() {
    if (window_is_deep()) return compute_jset_deep();
    set_window_from_center();
    return compute_jset_in_window();
}

int compute_jset_in_window() {
    const int r0 = shift_to_real_axis();
    const int q0 = shift_to_imaginary_axis();
    prepare_figure_constants();
    begin_computation();
    const bool symmetric = r0 >= 0 && q0 >= 0 && origin_inside();
    if (symmetric) {
        fig.mirror_col_sum = 2 * q0;
        fig.mirror_row_sum = 2 * r0;
    }
    RowEnd end;
    {
        const LookAhead helpers(evaluate_jset_point);
        end = symmetric ? run_symmetric_plan(r0, q0) : run_plain_plan();
    }
    return end_computation(end);
}
