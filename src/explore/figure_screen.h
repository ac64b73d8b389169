// The figure screen: compute, show the time, and the function-key menu.
#pragma once

#include <cstdint>

#include "explore/image_block.h"

extern int figure_origin;  // 0 new figure, 1 computed in a stored figure's mode, 2 stored figure shown

// The figure's top strip, (0, 0)-(maxx, 5 * char_height + 5), as the figure
// shows it without any box: putting it back removes menu, prompt and
// instruction boxes. Held while run_figure_screen runs.
extern HeapImage strip_image;

int run_figure_screen();
