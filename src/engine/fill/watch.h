// A computation watched: at a slow pace (pace.h) the fill shows its work,
// each evaluated point marked for a moment over the screen, each disk
// shown as it is painted, the scan's row marked at both edges, and the
// title bar counts the evaluations against the pixels painted. At full
// speed the window shows the picture also within long fills (deep figures),
// and a computation that has run longer than a second shows in the title
// bar the share of its pixels done. The pauses of the pace are left out of
// the runtime.
#pragma once

#include <cstdint>

#include "engine/fill/render_plan.h"

// True while the interactive program computes (pace::allowed): the disk
// fill then hands each point it evaluates to watch_point, which paces the
// drawing or, at full speed, shows the progress within long fills.
extern bool watching;

void watch_begin();
// At each keyboard poll between rows: the title bar, and a key taken
// during the fill (Enter, Esc) that ends the computation here.
RowEnd watch_between_rows();
// The pace changed (pace::take_key): watching follows it.
void watch_follow_pace();
// The computation ends: the marks go; the title bar keeps the counts of a
// watched computation and drops the share of pixels done. Returns the
// pauses of the pace in hundredths of a second.
uint32_t watch_end();

// The scan is in `row`.
void watch_scan_row(int row);
// The fill has evaluated (col, row) and painted it, alone or with its disk.
void watch_point(int col, int row);
