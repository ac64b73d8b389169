// The box at the top of a figure in which menus, messages and prompts are
// written as vector text.
#pragma once

// Black box (0, 0)-(maxx, bottom) with a double border in colour 2.
void draw_top_box(int bottom);

// The menu box, 3 character heights high, with one line of text in colour 2.
void draw_menu_box(const char* text);

// Click targets for the entries of a menu box's text: each "Fn Word"
// presses the function key Fn.
void add_function_key_targets(const char* text);
