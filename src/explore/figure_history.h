// The figures of one visit to the figure screen, for Back (Backspace) and
// Forward (Shift+Backspace): every parameter of each figure, and the
// pictures of the latest ones, which come back without being computed.
#pragma once

#include <cstddef>

// The history keeps the pictures of this many of the latest figures; older
// figures keep their parameters and are computed again when come back to.
constexpr size_t history_pictures = 40;

namespace figure_history {

// Enters the figure on the screen (fig, its exact texts, figure_origin and
// the picture) after the current one, dropping any figures ahead of it;
// `newton_period` is the period of the Newton zoom that made it, or 0.
void record(int newton_period);
// The current figure was computed again (come back to without its picture):
// keeps its new picture and status.
void recomputed();

enum class Step { none, shown, to_compute };

// Goes one figure back or forward: none when there is no such figure;
// shown when its picture was put on the screen; to_compute when only its
// parameters came back. fig, its exact texts and figure_origin are restored.
Step back();
Step forward();
// Restores the current figure (one whose successor was abandoned).
Step again();

// The period the last Newton zoom found for the current figure (0: none).
int newton_period();

// Forgets every figure (the figure screen is left).
void clear();

}  // namespace figure_history
