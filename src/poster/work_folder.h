// The work folder of a poster: one file per finished tile, each written under
// a temporary name and renamed, so that a run stopped at any moment leaves
// only whole tiles; and a record of the figure and size the folder belongs to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace work_folder {

// Creates `dir` when missing and writes `record` into it, or checks the
// record already there. Returns an error text, empty when the folder may be
// used.
std::string claim(const std::string& dir, const std::string& record);

// A fresh private folder under $TMPDIR (or /tmp); empty on failure.
std::string make_private();
void remove_private(const std::string& dir);  // the folder and everything in it

std::string tile_name(int row, int col);  // "tile-RRRRR-CCCCC.pb"
bool has_tile(const std::string& dir, int row, int col);

// Stores a tile's pixels, row by row in PackBits. False when it could not be
// written whole.
bool store_tile(const std::string& dir, int row, int col, const uint8_t* pixels, int width_px,
                int height_px);

}  // namespace work_folder
