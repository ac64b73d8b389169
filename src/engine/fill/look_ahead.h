// Helper threads that evaluate points ahead of the disk fill. Evaluating a
// pixel is a pure function of its position and the figure, so a result
// computed early on another thread is the very one the fill would compute:
// the fill takes a finished result where one exists and evaluates itself
// where none does, and the picture stays exactly the one a single thread
// paints. The helpers guess which pixels the fill will evaluate next: those
// still at colour 0 in the scan row and the rows below it, each row taken
// from its right end while the scan meets it from the left.
#pragma once

#include "engine/fill/disk_fill.h"
#include "engine/points/mset.h"

// Several points of one row at a time, with the results `evaluate` gives
// one by one.
using PointsEvaluation = void (*)(const int* cols, int count, int row, PointResult* results);

// Helpers for one computation, from construction to destruction; none when
// one thread computes (cores::computing_threads). The figure and the window
// must not change while it lives, and only this thread draws.
class LookAhead {
public:
    // The helpers take points several at a time when `evaluate_several` is given.
    explicit LookAhead(PointEvaluation evaluate, PointsEvaluation evaluate_several = nullptr);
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

// True when a helper has evaluated the point or is at it: the fill will take
// its result from evaluate_with_help, so no one need evaluate it ahead.
bool look_ahead_has(int col, int row);

// The point's evaluation, by a helper or here: sets the drawing colour and
// returns the radius, as `evaluate` does.
int evaluate_with_help(int col, int row, PointEvaluation evaluate);
