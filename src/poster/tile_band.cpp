#include "poster/tile_band.h"

#include "poster/work_folder.h"

TileBand::TileBand(const PosterPlan& plan, const std::string& dir, int tile_row) {
    for (int col = 0; col < plan.tile_cols; ++col) {
        const TileRect t = plan.tile(tile_row * plan.tile_cols + col);
        height_px_ = t.height_px;
        const std::string name = work_folder::tile_name(t.row, t.col);
        const gzFile file = gzopen((dir + "/" + name).c_str(), "rb");
        if (!file) {
            missing_ = name;
            return;
        }
        parts_.push_back(Part{file, t.first_col, t.width_px});
    }
}

TileBand::~TileBand() {
    for (const Part& part : parts_) gzclose(part.file);
}

bool TileBand::read_row(uint8_t* row) {
    for (const Part& part : parts_) {
        const auto wanted = static_cast<unsigned>(part.width_px);
        if (gzread(part.file, row + part.first_col, wanted) != static_cast<int>(wanted)) return false;
    }
    return true;
}
