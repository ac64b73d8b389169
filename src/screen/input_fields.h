// The numeric input fields of the text screens.
#pragma once

int read_int_field(int row, const char* label, int* value);     // 0 Enter, 1 Esc
int read_real_field(int row, const char* label, double* value); // 0 Enter, 1 Esc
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
