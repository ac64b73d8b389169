// JSet figures: the evaluation of points (the renderer: engine/render).
#pragma once

int evaluate_jset_point(int col, int row);  // sets the drawing colour, returns a radius
