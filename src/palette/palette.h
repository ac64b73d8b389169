// Palettes: the figure's palette choice put on the screen, and palette files.
#pragma once

#include <cstdint>

extern uint32_t user_palette[256];  // colour words, 6-bit components
extern int palette_file_loaded;
extern const char* const palette_names[3];

void apply_palette();
// The stand-by text that apply_palette shows while it recomputes a palette.
void show_palette_message();
// A palette file named by a command file or a figure file: only a plain name
// in the current directory without control characters is opened. 0 done,
// -1 cannot be opened (with a message on standard error).
int load_palette_file(const char* name);
// A palette file the user picked from the list: opened whatever its name.
int load_chosen_palette_file(const char* name);

// The dark ramp of the distance-estimate schemes: the colour word of colour
// number i (4 .. colours - 1) in a mode of `colours` colours (16 or 256).
uint32_t sine_ramp_colour(int i, int colours);
