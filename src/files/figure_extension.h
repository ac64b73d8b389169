// The deep window extension of a figure file: after the image block, under
// a signature of its own, the exact centre, height and c as decimal texts.
// The header keeps the nearest doubles, so a reader that stops after the
// image block still sees the same, if rounded, window.
#pragma once

#include <cstdio>
#include <string>

extern const char figure_extension_signature[];  // "TAVIX deep window\n"

// The texts read with the last header, for state_from_header; empty when
// the file has none.
struct FigureExtension {
    std::string text[5];  // x_center, y_center, height, c_real, c_imag
};
extern FigureExtension figure_extension;

// The extension's bytes for the current figure, empty for a figure whose
// window doubles resolve (its file stays exactly as it always was).
std::string figure_extension_bytes();

// Reads the extension behind the image block (the header must be read and
// checked) into figure_extension, leaving the file where it was. Missing or
// malformed extensions leave figure_extension empty.
void read_figure_extension(std::FILE* file);

// After state_from_header: takes each text whose nearest double is the
// header's value of the field; the rest stay the plain doubles.
void exact_figure_from_extension();
