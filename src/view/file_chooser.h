// Choosing a file of the current directory: the names matching a pattern,
// listed on the text screen and picked by number.
#pragma once

#include "files/file_list.h"

// What the list is for: it selects the title and the prompt.
constexpr int choose_for_viewing = 0;
constexpr int choose_for_printing = 1;
constexpr int choose_palette_file = 2;

// Shows the list of `count` (>= 1) names and asks for a number. Returns the
// 0-based index of the chosen name, or -1 for Esc or 0. After a number the
// screen is cleared; after Esc it is not.
int choose_file(const FileName names[], int count, int kind);
