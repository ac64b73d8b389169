// Pasting a figure into the parameter screens: the command-file lines that
// Ctrl+C copies from the figure screen (type, loc, point, thick, maxi, maxp,
// minr) set the values they carry.
#pragma once

#include <string>

// Sets fig's values from the lines of `text`; false when any line was
// ignored: one that is not such a line, a value that does not parse, or
// one beyond its field's limits, or a type other than the figure's.
bool paste_figure_lines(const std::string& text);

// The clipboard pasted: the bell when a line was ignored.
void paste_clipboard_into_figure();
