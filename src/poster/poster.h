// A poster run: the missing tiles of the run's share computed into the work
// folder, and the PNG assembled from the tiles, row band by row band, as
// soon as each band is complete.
#pragma once

#include <cstdint>
#include <string>

#include "poster/poster_plan.h"

struct PosterJob {
    PosterPlan plan;
    std::string work_dir;  // empty: a private folder, removed at the end
    std::string output;    // empty: tiles only (a share of the tiles)
    int part = 1, parts = 1;  // this run's share: tiles k with k % parts == part - 1
    bool join_only = false;   // assemble, compute nothing
    bool show_progress = false;
    int dots_per_inch = 0;
    uint8_t rgb[256][3] = {};  // the PNG's palette
};

// Exit status: 0 when the PNG (or the share of tiles) is complete, 1 on a
// failure, 130 when stopped by Ctrl+C, SIGTERM or SIGHUP. Messages go to stderr.
int make_poster(const PosterJob& job);
