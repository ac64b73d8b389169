// The figure screen: compute, show the time, and the function-key menu.
#pragma once

#include <cstdint>

extern int figure_origin;  // 0 new figure, 1 computed in a stored figure's mode, 2 stored figure shown

int run_figure_screen();
