// MSet figures: point evaluation and the renderer.
#pragma once

int evaluate_mset_point(int col, int row);  // sets the drawing colour, returns a radius
int compute_mset();                          // 1 abandoned with Esc, else 0
int compute_mset_in_window();                // the same for the window already in fig
void fill_mset_pixel(int col, int row);
void fill_mset_pixel_mirrored(int col, int row);
