// A poster: the figure at any size, computed as one figure when it fits in
// the memory given, else as a grid of the fewest, largest tiles that do. The
// window keeps the figure's centre and height; the pixels depend on the size
// and the grid alone, so a poster comes out the same however and wherever it
// is computed.
#pragma once

#include <cstdint>
#include <string>

#include "engine/deep/deep_window.h"
#include "engine/numbers/big_real.h"

constexpr int poster_max_px = 65535;    // per side
constexpr int poster_min_px = 2;        // the pixel spacing needs two rows and columns

struct TileRect {
    int row, col;               // place in the grid
    int first_col, first_row;   // poster pixel of the top-left corner
    int width_px, height_px;
};

struct TileGrid {
    int cols = 1, rows = 1;
};

// The fewest tiles, at least `least_tiles` (as far as tiles of 2 x 2 pixels
// allow), of at most budget_px pixels each (a byte a pixel); among as many,
// the grid with the shortest tile edges, where tiles filled apart meet.
TileGrid choose_grid(int width_px, int height_px, int64_t budget_px, int least_tiles);

struct PosterPlan {
    int width_px = 0, height_px = 0;
    int tile_cols = 1, tile_rows = 1;
    int colours = 16;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0, dx = 0, dy = 0;
    // A poster whose pixels doubles cannot resolve is computed by
    // perturbation, each tile around its own exact centre at this spacing.
    bool deep = false;
    BigReal exact_dx{exact_window_bits}, exact_dy{exact_window_bits};
    // A hash of poster_record: the poster every tile file names as its own.
    uint64_t identity = 0;

    int tile_count() const { return tile_cols * tile_rows; }
    TileRect tile(int index) const;  // row by row from the top left
};

// The plan of a poster of the figure in `fig` (type, centre, height) in a
// mode of `colours` colours, cut into `grid`.
PosterPlan plan_poster(int width_px, int height_px, int colours, TileGrid grid = {});

// Computes tile `index` on an off-screen surface of its size, as the
// program computes a figure whose window is the tile's (a deep poster's by
// perturbation, around the tile's exact centre); the pixels are then in
// gfx::screen. Changes the window fields of `fig`.
void compute_tile(const PosterPlan& plan, int index);

// The figure and size that decide every pixel of the poster, as text lines.
std::string poster_record(const PosterPlan& plan);
