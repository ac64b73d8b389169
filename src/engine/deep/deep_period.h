// The period searches of Measure (period.h) for a deep window: the orbit of
// the exact point of a pixel, followed in the window's precision.
#pragma once

// c of pixel (col, row), orbit from 0: the results of find_mset_period.
int find_mset_period_deep(int col, int row);
// The figure's exact c, orbit from the point of pixel (col, row): the
// results of find_c_period.
int find_c_period_deep(int col, int row);
