// Shifts of the window that put one pixel row on the real axis and one pixel
// column on the imaginary axis, so that mirror images fall on whole pixels.
// Each moves both edges of its pair by less than 0.50001 of a pixel and
// leaves the centre and height of the figure alone, so that a later
// computation of the same figure derives the same window and shift.
#pragma once

// When ymin < 0 < ymax: shifts the rows and returns the axis row; else -1.
int shift_to_real_axis();
// When xmin < 0 < xmax: shifts the columns and returns the axis column; else -1.
int shift_to_imaginary_axis();
