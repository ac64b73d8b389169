// The work folder of a poster: one file per finished tile, each written under
// a temporary name and renamed, so that a run stopped at any moment leaves
// only whole tiles; and a record of the figure and size the folder belongs to.
// Every tile file says what it is (the poster's identity, its place in the
// grid and its size) and ends with a checksum, so that a tile of another
// poster, moved, cut short or damaged is never taken for this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "poster/poster_plan.h"

namespace work_folder {

// Claims `dir` for the poster of `record`: creates the folder when missing
// and the record in it, at once, or checks the record already there. With
// !may_create (assembling only) the folder and its record must be there. Of several runs that claim a new folder at the same moment
// exactly one writes its record. Returns an error text, empty when the
// folder may be used.
std::string claim(const std::string& dir, const std::string& record, bool may_create);

// The grid of the poster whose record is in `dir`; false when there is none.
bool recorded_grid(const std::string& dir, TileGrid& grid);

// A fresh private folder under $TMPDIR (or /tmp); empty on failure.
std::string make_private();
void remove_private(const std::string& dir);  // the folder and everything in it

std::string tile_name(int row, int col);  // "tile-RRRRR-CCCCC.pb"

enum class TileState { missing, damaged, whole };

// Reads tile `t` of the poster `identity`: `packed` gets its rows in
// PackBits when the file is a regular file of exactly that tile, whole.
TileState load_tile(const std::string& dir, uint64_t identity, const TileRect& t,
                    std::vector<uint8_t>& packed);

// Stores a tile's pixels, row by row in PackBits. False when it could not be
// written whole.
bool store_tile(const std::string& dir, uint64_t identity, const TileRect& t, const uint8_t* pixels);

}  // namespace work_folder
