// One row of tiles read back from the work folder, a poster row at a time,
// so that assembling a poster needs the memory of one row.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "poster/poster_plan.h"

class TileBand {
public:
    TileBand(const PosterPlan& plan, const std::string& dir, int tile_row);
    ~TileBand();
    TileBand(const TileBand&) = delete;
    TileBand& operator=(const TileBand&) = delete;

    // The name of a tile that could not be opened; empty when all could.
    const std::string& missing() const { return missing_; }
    int height_px() const { return height_px_; }
    // The next poster row (plan.width_px indices). False when a tile file
    // ends early or is damaged.
    bool read_row(uint8_t* row);

private:
    struct Part {
        FILE* file;
        int first_col, width_px;
    };
    std::vector<Part> parts_;
    std::string missing_;
    int height_px_ = 0;
};
