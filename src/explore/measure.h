// Measure: the cross-hair read-out of points and periods.
#pragma once

// 1 a JSet was made from the point, 2 the figure was moved to the minibrot
// nearest the cross-hair (N, its period in `newton_period`), 0 left with Esc.
int measure_figure(int& newton_period);

// Makes the figure the JSet whose c is the point of pixel (px, py) of the
// current MSet figure (exact over a deep window, set up beforehand).
void make_jset_of_pixel(int px, int py);
