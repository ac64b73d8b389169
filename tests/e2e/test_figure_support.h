// Helpers of the figure-screen end-to-end tests: key scripts that reach a
// computed figure, figure files read back, and texts drawn over a figure
// rendered in this process to compare with the program's snapshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/figure_file.h"
#include "support/run_tavix.h"

namespace figure_test {

// bmpscrn.cfg naming mode 18 (640 x 480, 16 colours): straight to the menu.
void write_config(const ScratchDir& dir);

// Main-menu entry 3 or 4 with Enter at every prompt: the default figure is
// computed and the timing message waits for a key.
std::string mset_defaults();
std::string jset_defaults();

// Runs `keys` then leaves the figure menu and the main menu (status 0).
std::string and_leave(const std::string& keys);

std::string repeat(const std::string& key, int times);

// A figure file's header and its image as colour indices, row-major.
struct FigureFile {
    bool ok = false;
    FigureHeader header{};
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};
FigureFile read_figure(const ScratchDir& dir, const std::string& name);

// Whether the text cells from (row, column) on begin with `text`.
::testing::AssertionResult shows(const Snapshot& snapshot, int row, int column,
                                 const std::string& text);

// The same picture, pixel for pixel.
bool same_pixels(const Snapshot& a, const Snapshot& b);
bool same_pixels(const Snapshot& a, const FigureFile& b);
// Rows [first, last) equal in both snapshots.
bool same_rows(const Snapshot& a, const Snapshot& b, int first, int last);

// Draws over a blank 640 x 480 screen of this process what the figure
// screen draws in its top band, and returns the first `rows` rows.
std::vector<uint8_t> menu_box_rows(const std::string& text, int rows);
std::vector<uint8_t> readout_rows(const std::string& text, int rows);
// The name prompt's band with `typed` in the field and the cursor lit after it.
std::vector<uint8_t> name_prompt_rows(const std::string& typed, int rows);
// Rows [0, rows) of a snapshot.
std::vector<uint8_t> snapshot_rows(const Snapshot& snapshot, int rows);

}  // namespace figure_test
