// engine/render: the renderers: a whole figure computed on the current
// screen by the double engines (engine/points) or, once the window is deep,
// by perturbation (engine/deep), with the disk fill and the helper threads
// (engine/fill). Uses every layer below. Each returns 1 when abandoned with
// Esc, else 0.
#pragma once

int compute_mset();
int compute_mset_in_window();  // the same for the window already in fig
int compute_jset();
int compute_jset_in_window();

// The disk fill from one pixel of the scan, alone or with its mirror image.
void fill_mset_pixel(int col, int row);
void fill_mset_pixel_mirrored(int col, int row);
void fill_jset_pixel(int col, int row);
void fill_jset_pixel_mirrored(int col, int row);

struct DeepPart;

// The renderers for deep windows. With a part, they compute that part of a
// larger picture (engine/deep/deep_window.h) on the current screen.
int compute_mset_deep(const DeepPart* part = nullptr);
int compute_jset_deep(const DeepPart* part = nullptr);
