// The zoom box's geometry and what each key does to it, apart from the
// screen. Sizes are tested with the box as it was before the key.
#pragma once

#include "explore/image_block.h"

struct ZoomBoxState {
    int cx = 0, cy = 0;  // reference pixel
    int hh = 0, hw = 0;  // half height, half width (derived from hh)
    int colour = 2;
    double ratio = 1.0;  // (maxx / 2) / (maxy / 2), halves in integers
};

enum class ZoomAction { changed, refused, accept, cancel };

// The centred starting box of a screen whose last pixel is (maxx, maxy).
ZoomBoxState start_zoom_box(int maxx, int maxy);

// Acts on one key code (an extended key's scan code); `changed` also for the
// colour keys, `refused` when a condition fails (the box is unchanged).
ZoomAction apply_zoom_key(ZoomBoxState& box, int code, int maxx, int maxy);

// Moves the box's reference pixel to the pixel (x, y), or as near to it as
// the arrow keys can take the box (it stays inside the screen).
void follow_pointer(ZoomBoxState& box, int x, int y, int maxx, int maxy);

// The key one wheel notch stands for: PgUp up, PgDn down; with Shift the
// keypad's 9 and 3, which Shift+PgUp and Shift+PgDn give.
int wheel_notch_key(bool up, bool shift);

// The four edges of the drawn box: top, bottom, left, right.
void zoom_box_edges(const ZoomBoxState& box, ScreenRect edges[4]);
