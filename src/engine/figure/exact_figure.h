// The exact values of a figure's centre, height and constant c, kept as
// decimal texts beside the doubles of the figure state. A text counts only
// while the double field still holds its nearest double: whoever sets the
// field to another value (a parameter screen, a header) thereby makes the
// double the exact value again, so nothing else has to clear the texts.
#pragma once

#include <string>

#include "engine/numbers/big_real.h"

enum class ExactField { x_center, y_center, height, c_real, c_imag };
constexpr int exact_field_count = 5;

struct ExactFigure {
    std::string text[exact_field_count];
};
extern ExactFigure fig_exact;

double& field_double(ExactField field);

// The nearest double of a decimal as the figure state holds it: a value
// below the double range is kept as the smallest positive double of its
// sign, never 0, so the window stays tiny and valid.
double nearest_field_double(const BigReal& value);

// Sets the field to the decimal (see is_exact_decimal) and its double to the
// nearest one; false, nothing changed, for text that is not such a decimal
// or lies beyond the double range.
bool set_exact_field(ExactField field, const std::string& decimal);
// Sets the field and its text from a number of many bits, with enough
// digits to give that number back at its precision.
void set_exact_field(ExactField field, const BigReal& value);

// The field's exact value: its text while that still stands for the double,
// else the double itself (every double is a finite decimal).
std::string exact_field_text(ExactField field);
void exact_field_value(ExactField field, BigReal& value);

// Whether any field carries more than its double: what the figure file's
// extension and a command file's long values must keep.
bool figure_has_exact_texts();
void clear_exact_texts();
