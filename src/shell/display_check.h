// The display check: which video modes work, and the default mode from
// bmpscrn.cfg or the selection screen.
#pragma once

#include <cstdint>

int check_display(int from_options);  // 0 a usable default mode, -1 otherwise
