// Period searches along an orbit of z^2 + c.
#pragma once

int find_c_period(double zr, double zi);  // c of the figure, orbit from z0
int find_mset_period(int col, int row);   // c of the pixel, orbit from 0
