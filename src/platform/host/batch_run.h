// A batch run as the user in the terminal sees it: a progress line on
// standard error while the figure is computed off screen, and Ctrl+C.
#pragma once

namespace batch_run {

// Called as the batch run begins. From now on Ctrl+C (SIGINT) ends the run
// at once with status 130: the progress line is cleared and a figure file
// being written is removed. `show_progress`: standard error is a terminal
// and no window shows the figure.
void start(bool show_progress);

// Between rows: "tavix: NN% of rows done, M:SS elapsed" on one line, redrawn
// at most four times a second; nothing unless the run shows progress.
void show_progress();

// Clears the progress line, when one is shown.
void clear_progress();

}  // namespace batch_run
