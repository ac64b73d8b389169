// One row of tiles read back from the work folder, a poster row at a time,
// so that assembling a poster needs the memory of one row of packed tiles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "poster/poster_plan.h"

class TileBand {
public:
    TileBand(const PosterPlan& plan, const std::string& dir, int tile_row);

    // What is wrong with the band ("missing tile NAME", "damaged tile
    // NAME"); empty when every tile is there and whole.
    const std::string& problem() const { return problem_; }
    int height_px() const { return height_px_; }
    // The next poster row (plan.width_px indices).
    void read_row(uint8_t* row);

private:
    struct Part {
        std::vector<uint8_t> packed;
        const uint8_t* next;
        int first_col, width_px;
    };
    std::vector<Part> parts_;
    std::string problem_;
    int height_px_ = 0;
};
