// The zoom box over a figure.
#pragma once

#include <cstdint>

extern int16_t zoom_x, zoom_y, zoom_height;

int zoom_box();  // 1 a box was accepted, 0 cancelled
