// Where the figure is, as text: for the title bar, for the clipboard, and
// the exact point of a pixel for the searches that start there.
#pragma once

#include <string>

// "x = ..., y = ..., height ..., maxiter ...", with the Newton zoom's period
// when there is one: the centre with the digits that tell its pixels apart
// (at most 40 each, an ellipsis marking the cut), the height in exponent form.
std::string figure_place_text(int newton_period);

// The figure as command-file lines: type, loc, point (a JSet), thick, maxi,
// maxp (an MSet) and minr; every value exact.
std::string figure_command_lines();

// The exact point of pixel (px, py) of the current figure, and the length
// of `pixels` pixels, as decimal texts.
void pixel_point_texts(int px, int py, std::string& x, std::string& y);
std::string pixel_length_text(double pixels);
