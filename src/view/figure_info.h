// The information screen of a stored figure, for viewing and for printing.
#pragma once

constexpr int info_for_viewing = 0;
constexpr int info_for_printing = 1;

// Draws the description of the figure in FigureState (just read from the
// file `name`) on the text screen, with the closing lines for `kind`. The
// caller reads the answer key.
void show_figure_info(const char* name, int kind);
