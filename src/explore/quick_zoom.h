// Zooms at once from the figure screen (wheel, drag, + and -): each stands
// for the zoom box that F4 would accept, in whole pixels of the figure, so
// the new figure is the one F4 and an unchanged review would give.
#pragma once

// The box: centre pixel (col, row), height `rows` pixels (odd, as the zoom
// box's 2 * hh + 1).
struct ZoomWindow {
    int col = 0, row = 0, rows = 0;
};

// Zooms by `factor` (above 1 in, below 1 out) about pixel (px, py), which
// stays under the pointer to the nearest pixel.
ZoomWindow zoom_about(int px, int py, double factor, int maxx, int maxy);

// The box of a drag from (x1, y1) to (x2, y2): the rectangle's centre and a
// height that holds it with the screen's proportions. False when the drag
// starts outside the figure or spans fewer than 3 pixels either way (a
// click); the end is clamped to the figure.
bool zoom_of_drag(int x1, int y1, int x2, int y2, int maxx, int maxy, ZoomWindow& box);

// Sets the figure's centre and height to the box, in the current window
// (exactly over a deep one): the step from an accepted zoom box to its review.
void set_zoomed_window(const ZoomWindow& box);
