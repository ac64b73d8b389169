// The numeric input fields of the text screens.
#pragma once

int read_int_field(int row, const char* label, int* value);     // 0 Enter, 1 Esc
int read_real_field(int row, const char* label, double* value); // 0 Enter, 1 Esc
int read_cell_number(int row, int column, int* value);          // 0 Enter, 1 Esc
