// The numeric input fields of the text screens.
#pragma once

#include "engine/figure/exact_figure.h"

int read_int_field(int row, const char* label, int* value);     // 0 Enter, 1 Esc
int read_real_field(int row, const char* label, double* value); // 0 Enter, 1 Esc
// A real field of the figure's window or c: a value typed in exponent form or
// longer than the field is kept as typed (set_exact_field).
int read_exact_field(int row, const char* label, ExactField field);  // 0 Enter, 1 Esc
int read_cell_number(int row, int column, int* value);          // 0 Enter, 1 Esc
