// The numeric input fields of the text screens.
#pragma once

#include "engine/figure/exact_figure.h"

int read_int_field(int row, const char* label, int* value);     // 0 Enter, 1 Esc
int read_real_field(int row, const char* label, double* value); // 0 Enter, 1 Esc
// The real fields of the figure's parameters also take exponents and values
// longer than the field; a malformed one, or one beyond 1e300, rings the bell
// at Enter and the field stays open.
int read_long_real_field(int row, const char* label, double* value);  // 0 Enter, 1 Esc
// Such a field of the figure's window or c keeps the value as typed
// (set_exact_field).
int read_exact_field(int row, const char* label, ExactField field);  // 0 Enter, 1 Esc
// A ray angle in turns: a real field that also takes a fraction p/q.
int read_angle_field(int row, const char* label, double* value);  // 0 Enter, 1 Esc
int read_cell_number(int row, int column, int* value);          // 0 Enter, 1 Esc

// While a PasteScope lives, Ctrl+V or Shift+Insert in a field calls `paste`,
// which sets the values that the clipboard carries; the field then ends as
// Enter does without typing, so it keeps the pasted value. Without a scope
// those keys are what they always were.
class PasteScope {
public:
    explicit PasteScope(void (*paste)());
    ~PasteScope();
    PasteScope(const PasteScope&) = delete;
    PasteScope& operator=(const PasteScope&) = delete;

private:
    void (*outer_)();
};
