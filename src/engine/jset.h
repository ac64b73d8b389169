// JSet figures: point evaluation and the renderer.
#pragma once

int evaluate_jset_point(int col, int row);  // sets the drawing colour, returns a radius
int compute_jset();                          // 1 abandoned with Esc, else 0
int compute_jset_in_window();                // the same for the window already in fig
void fill_jset_pixel(int col, int row);
void fill_jset_pixel_mirrored(int col, int row);
