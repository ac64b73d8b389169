// The window of a figure as the text screens show it: the centre with the
// digits that tell its neighbouring pixels apart, the height in exponent
// form once it is small. Deep windows show their exact values.
#pragma once

#include <string>

#include "engine/figure/exact_figure.h"

// x_center or y_center with at least `digits` significant digits, more when
// the window needs them (at most 42, the room of a screen row).
std::string centre_text(ExactField centre, int digits);

// The height with `digits` significant digits; below 0.001 in exponent form.
std::string height_text(int digits);
