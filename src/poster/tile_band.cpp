#include "poster/tile_band.h"

#include "poster/packbits.h"
#include "poster/work_folder.h"

TileBand::TileBand(const PosterPlan& plan, const std::string& dir, int tile_row) {
    for (int col = 0; col < plan.tile_cols; ++col) {
        const TileRect t = plan.tile(tile_row * plan.tile_cols + col);
        height_px_ = t.height_px;
        const std::string name = work_folder::tile_name(t.row, t.col);
        FILE* file = std::fopen((dir + "/" + name).c_str(), "rb");
        if (!file) {
            missing_ = name;
            return;
        }
        parts_.push_back(Part{file, t.first_col, t.width_px});
    }
}

TileBand::~TileBand() {
    for (const Part& part : parts_) std::fclose(part.file);
}

bool TileBand::read_row(uint8_t* row) {
    for (const Part& part : parts_)
        if (!unpack_row(part.file, row + part.first_col, part.width_px)) return false;
    return true;
}
