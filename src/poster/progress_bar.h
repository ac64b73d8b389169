// The progress of a long run on standard error: a bar with the share of
// tiles done, the time so far and an estimate of the rest.
#pragma once

#include <chrono>

class ProgressBar {
public:
    // Shows nothing unless `shown`; `done` tiles of `total` are there already.
    ProgressBar(int total, int done, bool shown);
    void tile_done();
    void draw() const;  // again, with the time now
    void finish();      // ends the bar's line

private:

    int total_, done_, done_at_start_;
    bool shown_;
    std::chrono::steady_clock::time_point start_;
};
