// Built-in font data, generated at build time from the Debian font packages
// (tools/make_text_font.cpp, tools/make_vector_font.cpp): the binary needs no
// font files at run time.
#pragma once

#include <cstdint>

namespace fonts {

// The 8 x 16 glyphs of the text mode, indexed by code page 437 character
// code; one byte a glyph row, the leftmost pixel in bit 7.
extern const uint8_t text_8x16[256][16];

// The Hershey "futural" stroke font for the characters ' ' to '~'. Each glyph
// is a run of points in `vector_points`: (x, y) in font units, x relative to
// the glyph's centre line, y growing downwards, the baseline at y = 9 and the
// capital tops at y = -12. A point of `vector_pen_up` lifts the pen.
struct VectorGlyph {
    int8_t left, right;   // the glyph's own extent, for proportional spacing
    uint16_t first;       // index of its first point
    uint16_t count;       // number of points, pen-ups included
};
constexpr int vector_first_char = 32;
constexpr int vector_char_count = 95;
constexpr int8_t vector_pen_up = -128;
extern const VectorGlyph vector_glyphs[vector_char_count];
extern const int8_t vector_points[][2];

}  // namespace fonts
