// PackBits, the run-length code of TIFF and MacPaint, for the rows of a
// tile: a header byte n, then for n in 0..127 the next n + 1 bytes as they
// are, for n in 129..255 the next byte repeated 257 - n times (128 is not
// used). Figures are long runs of few colours; this packs them to a few
// bytes per run at the speed of a copy, and never grows a row by more than
// one byte in 128.
#pragma once

#include <cstdint>
#include <vector>

// Appends the code of `row` (width_px bytes) to `out`.
void pack_row(const uint8_t* row, int width_px, std::vector<uint8_t>& out);

// Reads the code of one row of width_px bytes from `in`, up to `end`, and
// moves `in` past it. False when the code ends early or a run overruns the row.
bool unpack_row(const uint8_t*& in, const uint8_t* end, uint8_t* row, int width_px);
