// Snapshots of the screen as shown, for tests and automation: an indexed
// PNG (pixel values are colour indices, the palette the current one) and
// the text cells as UTF-8.
#pragma once

#include <cstdint>
#include <string>

namespace snapshot {

// Writes `indices` (width * height, row-major) as an 8-bit indexed PNG with
// `colours` palette entries of 8-bit red, green and blue. False on failure.
bool write_indexed_png(const std::string& path, int width, int height, const uint8_t* indices,
                       const uint8_t (*rgb)[3], int colours);

// Writes the current frame as DIR/NAME.png and its text cells as DIR/NAME.txt.
bool write_screen(const std::string& dir, const std::string& name);

}  // namespace snapshot
