// The MSet scan evaluating several pixels at a time. Almost every pixel the
// scan of a large figure starts a fill from is painted alone (the disks are
// painted by then), so the scan is sure to reach the next pixels of its row
// that are still at colour 0: they are evaluated together
// (evaluate_mset_points) before the fills from them run, one by one, in the
// scan's order. A fill that paints a disk over some of them only wastes
// their evaluation; a fill that reaches one of them takes its result.
#pragma once

#include "engine/fill/disk_fill.h"

// What fill_span and disk_fill would do for the pixel (col, row) and then
// for every pixel of the row to its right still at colour 0, up to column
// fig.maxx: the MSet scan always runs through whole rows.
void fill_mset_row_from(int col, int row, const Mirror& mirror);
