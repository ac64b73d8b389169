// Deep figures, pixel by pixel: every orbit is followed as a small
// difference from a reference orbit of the window's centre (deep_window.h),
// in doubles. When the orbit comes closer to 0 than its difference is
// large, or the reference ends, the difference is rebased onto the orbit of
// 0 (its first step), which keeps it from losing its digits (glitches).
// Derivatives are carried times the pixel spacing, so that the distance
// estimate reads in pixels directly and stays within the double range.
// Each evaluation reads only its pixel, the figure and the reference
// orbits, so several can run at once.
#pragma once

int evaluate_mset_point_deep(int col, int row);  // sets the drawing colour, returns a radius
int evaluate_jset_point_deep(int col, int row);
