// The six video modes of the program, in the order of its menus.
#include "screen/screen.h"

const int16_t mode_table[mode_count] = {18, 0x101, 0x102, 0x103, 0x104, 0x105};

const char* const mode_names[mode_count] = {
    "(1) VGA     VRES    16 color 640 x 480",
    "(2) SVGA    VRES   256 color 640 x 480",
    "(3) SVGA    SVRES   16 color 800 x 600",
    "(4) SVGA    SVRES  256 color 800 x 600",
    "(5) SVGA    XRES    16 color 1024 x 768",
    "(6) SVGA    XRES   256 color 1024 x 768",
};

// Nothing is usable until the display check has probed the modes.
int16_t mode_status[mode_count] = {mode_unavailable, mode_unavailable, mode_unavailable,
                                   mode_unavailable, mode_unavailable, mode_unavailable};

int mode_index(int mode) {
    for (int i = 0; i < mode_count; ++i)
        if (mode_table[i] == mode) return i;
    return -1;  // not one of ours: callers treat it as an unsupported mode
}

int16_t default_mode = 0;
