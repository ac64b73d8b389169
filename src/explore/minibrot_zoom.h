// The Newton zoom: from a point of an MSet figure to the minibrot nearest it.
#pragma once

// Searches within `search_pixels` pixels of pixel (px, py) for the lowest
// period up to the figure's maxiter; when a nucleus is found, centres the
// figure on it with the minibrot about a third of the height, raises
// maxiter to minibrot_maxiter_per_period times the period (never lowers
// it) and returns the period. Otherwise returns 0 and sets `message` to the
// line for the status line; the figure is unchanged then.
constexpr double search_pixels = 4.0;
constexpr int minibrot_maxiter_per_period = 32;

int newton_zoom(int px, int py, const char*& message);
