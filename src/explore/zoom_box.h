// The zoom box over a figure.
#pragma once

#include <cstddef>
#include <cstdint>

#include "explore/image_block.h"
#include "explore/zoom_geometry.h"

extern int16_t zoom_x, zoom_y, zoom_height;

int zoom_box();  // 1 a box was accepted, 0 cancelled

// A box drawn over the figure in the current colour, its edges clipped to
// the screen; the pixels under them are saved first and put back by erase.
struct ZoomBoxEdges {
    // The largest edge: a column of 768 + a few rows of a 16-colour mode
    // (four plane bytes a row) or a row of 1024 + a few pixels of a
    // 256-colour mode.
    static constexpr size_t edge_capacity = 4096;
    FixedImage<edge_capacity> under[4];

    void draw(const ZoomBoxState& box);
    void erase();
};
