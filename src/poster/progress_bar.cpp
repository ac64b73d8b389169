/*
 * Draws the tile progress bar on stderr, redrawing one line in place: the constructor draws it
 * once, tile_done counts a tile and redraws, and finish ends the line and stops all later drawing.
 */
#include "poster/progress_bar.h"

#include <cstdio>
#include <string>

namespace {

constexpr int bar_width = 30;

std::string clock_text(double seconds) {
    // Rounded to whole seconds: 3725.4 gives 1:02:05, and 125 gives 2:05.
    const long s = static_cast<long>(seconds + 0.5);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
    return text;
}

}  // namespace

ProgressBar::ProgressBar(int total, int done, bool shown)
    : total_(total), done_(done), done_at_start_(done), shown_(shown),
      start_(std::chrono::steady_clock::now()) {
    draw();
}

void ProgressBar::tile_done() {
    ++done_;
    draw();
}

void ProgressBar::finish() {
    if (shown_) std::fputc('\n', stderr);
    shown_ = false;
}

// The estimate takes the pace of the tiles computed in this run.
void ProgressBar::draw() const {
    if (!shown_ || total_ <= 0) return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const int filled = done_ * bar_width / total_;
    const int computed = done_ - done_at_start_;
    // Tiles already there at the start took no time in this run, so the pace is counted on the
    // rest: 30 s for 3 new tiles with 13 left gives 130 s, shown as 2:10 left.
    const std::string rest =
        computed > 0 ? clock_text(elapsed / computed * (total_ - done_)) + " left" : "";
    std::fprintf(stderr, "\r[%s%s] %3d%%  %d/%d tiles  %s elapsed  %s   ",
                 std::string(filled, '#').c_str(), std::string(bar_width - filled, '.').c_str(),
                 done_ * 100 / total_, done_, total_, clock_text(elapsed).c_str(), rest.c_str());
    std::fflush(stderr);
}
