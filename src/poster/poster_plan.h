// A poster: the figure at any size, as a grid of tiles. The window keeps the
// figure's centre and height; the grid depends on the size alone, so a poster
// comes out the same however and wherever its tiles are computed.
#pragma once

#include <string>

#include "engine/deep/deep_window.h"
#include "engine/numbers/big_real.h"

constexpr int poster_max_px = 65535;    // per side
constexpr int poster_min_px = 2;        // the pixel spacing needs two rows and columns
constexpr int tile_min_width_px = 1024; // tiles are at least this large, unless
constexpr int tile_min_height_px = 768; // the poster is smaller

struct TileRect {
    int row, col;               // place in the grid
    int first_col, first_row;   // poster pixel of the top-left corner
    int width_px, height_px;
};

struct PosterPlan {
    int width_px = 0, height_px = 0;
    int tile_cols = 1, tile_rows = 1;
    int colours = 16;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0, dx = 0, dy = 0;
    // A poster whose pixels doubles cannot resolve is computed by
    // perturbation, each tile around its own exact centre at this spacing.
    bool deep = false;
    BigReal exact_dx{exact_window_bits}, exact_dy{exact_window_bits};

    int tile_count() const { return tile_cols * tile_rows; }
    TileRect tile(int index) const;  // row by row from the top left
};

// The plan of a poster of the figure in `fig` (type, centre, height) in a
// mode of `colours` colours.
PosterPlan plan_poster(int width_px, int height_px, int colours);

// Computes tile `index` on an off-screen surface of its size, as the
// program computes a figure whose window is the tile's (a deep poster's by
// perturbation, around the tile's exact centre); the pixels are then in
// gfx::screen. Changes the window fields of `fig`.
void compute_tile(const PosterPlan& plan, int index);

// The figure and size that decide every pixel of the poster, as text lines.
std::string poster_record(const PosterPlan& plan);
