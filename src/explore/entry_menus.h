// The colouring-scheme and palette menus of the parameter entry screens.
#pragma once

namespace entry_menu {

// A menu choice from 1 to `upper` read at the prompt; Esc gives 0. After an
// extended key's 0 its scan code minus 10 counts, so that F1..F6 are the
// digits 1..6; every code below the digit 1 chooses 1. A refused choice
// rings the bell `refusal_bells` times and writes the prompt again.
int read_choice(int row, int column, const char* prompt, int upper, int refusal_bells);

// Blanks rows first..last with 66 spaces at column 9.
void blank_rows(int first, int last);

// Writes the scheme lines 1..count from `first_row` on, in their colours,
// then reads a choice of them at the prompt as read_choice does (each line
// answers to a click meanwhile).
int read_scheme(int first_row, int count, int row, int column, const char* prompt, int refusal_bells);

// The chosen scheme under "Selected Coloring Scheme:", then "Select Palette:",
// the palette lines and the palette prompt; stores the choice in `pal`.
// `color` holds the scheme just chosen (1..6).
// `title_row` is the row of "Selected Coloring Scheme:". Returns 0, or 1 after Esc.
int choose_palette(int title_row);

}  // namespace entry_menu
