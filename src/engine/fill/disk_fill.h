// engine/fill: the Brooks-Matelski fill around the evaluations: the disk
// fill, the scan over the rows and its keyboard polls, the helper threads
// that evaluate ahead of the fill, the scan's batches. Uses platform and the
// engine rooms below it.
//
// The recursive disk fill that both renderers share. From an uncomputed
// pixel it evaluates the point, paints the pixel alone or a filled disk of
// the radius the evaluation returned, and from a disk jumps to eight points
// just outside it: (col, row + s), (col, row - s), (col + s, row),
// (col - s, row), then (col + m, row + m), (col - m, row - m),
// (col + m, row - m), (col - m, row + m), with s = radius + 1 and
// m = floor(s / 1.4142 + 0.5), depth first. It goes on from a disk only when
// s > minrecur. Everything it paints may also be painted at a mirror image.
#pragma once

// The mirror image of pixel (col, row) is (col_sign * col + col_sum,
// row_sum - row): col_sign 1 and col_sum 0 mirror about the real axis,
// col_sign -1 about the origin.
struct Mirror {
    bool active;
    int col_sign, col_sum, row_sum;
};
constexpr Mirror no_mirror{false, 1, 0, 0};

using PointEvaluation = int (*)(int col, int row);

void disk_fill(int col, int row, PointEvaluation evaluate, const Mirror& mirror);

// Points evaluated by the fills so far; counted outside the escape loop, for
// the benchmarks.
extern unsigned long long point_evaluations;
