// The figure screen's menu input: a key, a click on one of the menu's
// entries (its function key), or a zoom at once by the wheel or a left drag
// over the figure, which draws its box while the button is held.
#pragma once

#include "explore/quick_zoom.h"

// A key (an extended key's scan code, `shift` when Shift was held), or a
// zoom at once (zoomed true, the box in `zoom`).
struct MenuChoice {
    int code = 0;
    bool shift = false;
    bool zoomed = false;
    ZoomWindow zoom;
};

// Shows `menu` in the menu box (or `message` in its place until the
// input) and reads one choice.
MenuChoice read_menu_choice(const char* menu, const char* message);

// The pointer's last pixel over the figure; the centre while it has not
// been seen there since forget_pointer.
void forget_pointer();
int pointer_px();
int pointer_py();
