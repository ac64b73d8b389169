/*
 * Loads the packed rows of each tile in one grid row, stopping at the first tile that is not
 * whole, then builds poster rows by unpacking one row of each tile into its columns.
 */
#include "poster/tile_band.h"

#include "poster/packbits.h"
#include "poster/work_folder.h"

TileBand::TileBand(const PosterPlan& plan, const std::string& dir, int tile_row) {
    for (int col = 0; col < plan.tile_cols; ++col) {
        const TileRect t = plan.tile(tile_row * plan.tile_cols + col);
        // Tiles of one grid row share a height.
        height_px_ = t.height_px;
        Part part{{}, nullptr, t.first_col, t.width_px};
        const work_folder::TileState state = work_folder::load_tile(dir, plan.identity, t, part.packed);
        if (state != work_folder::TileState::whole) {
            const char* what = state == work_folder::TileState::missing ? "missing" : "damaged";
            problem_ = std::string(what) + " tile " + work_folder::tile_name(t.row, t.col);
            return;
        }
        parts_.push_back(std::move(part));
        // next starts at the tile's first packed byte, and read_row moves it on one row per call.
        parts_.back().next = parts_.back().packed.data();
    }
}

// Every tile was checked whole when loaded: its rows unpack.
void TileBand::read_row(uint8_t* row) {
    for (Part& part : parts_)
        unpack_row(part.next, part.packed.data() + part.packed.size(), row + part.first_col, part.width_px);
}
