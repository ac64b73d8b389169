// MSet figures: the evaluation of points (the renderer: engine/render).
#pragma once

int evaluate_mset_point(int col, int row);  // sets the drawing colour, returns a radius

// The evaluation of a point: the colour it sets and the radius it returns.
struct PointResult {
    int colour, radius;
};
// evaluate_mset_point for the pixels (cols[k], row), several at a time; the
// same results, bit for bit. Leaves some drawing colour set.
void evaluate_mset_points(const int* cols, int count, int row, PointResult* results);
// With true, evaluate_mset_points keeps to the vectors of two lanes that
// every 64-bit processor has, also where wider ones exist (for the tests).
void evaluate_mset_points_in_two_lanes(bool only);
