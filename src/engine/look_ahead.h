// Helper threads that evaluate points ahead of the disk fill. Evaluating a
// pixel is a pure function of its position and the figure, so a result
// computed early on another thread is the very one the fill would compute:
// the fill takes a finished result where one exists and evaluates itself
// where none does, and the picture stays exactly the one a single thread
// paints. The helpers guess which pixels the fill will evaluate next: those
// still at colour 0 in the scan row and the rows below it, each row taken
// from its right end while the scan meets it from the left.
#pragma once

#include "engine/disk_fill.h"

// Helpers for one computation, from construction to destruction; none when
// one thread computes (cores::computing_threads). The figure and the window
// must not change while it lives, and only this thread draws.
class LookAhead {
public:
    explicit LookAhead(PointEvaluation evaluate);
    ~LookAhead();  // stops the helpers and waits for them
    LookAhead(const LookAhead&) = delete;
    LookAhead& operator=(const LookAhead&) = delete;
};

// The scan is about to go through `row`, and after it the rows up to
// last_row, columns first_col..last_col in each.
void look_ahead_of_row(int row, int last_row, int first_col, int last_col);

// The scan has reached column `col` of `row`: the pixels before it in the
// scan are computed, and the drawing thread is at this one.
void look_ahead_scan_at(int row, int col);

// The point's evaluation, by a helper or here: sets the drawing colour and
// returns the radius, as `evaluate` does.
int evaluate_with_help(int col, int row, PointEvaluation evaluate);
