// The screen and text layer: video modes and the display values derived
// from them, text cells, the menu frame, the mode table, key reading and the
// bell.
#pragma once

#include <cstdint>

// Display values, valid for the mode set last (maxx, maxy, num_colors and
// escape_colors live in the figure state).
extern int last_row, last_col;
extern int16_t char_height, char_width;

// The six video modes in menu order.
constexpr int mode_count = 6;
extern const int16_t mode_table[mode_count];
extern const char* const mode_names[mode_count];
extern int16_t mode_status[mode_count];  // 7 unavailable, 12 usable
constexpr int16_t mode_unavailable = 7;
constexpr int16_t mode_usable = 12;

// The default video mode: from bmpscrn.cfg, the selection screen or a
// command file.
extern int16_t default_mode;

int set_mode(int mode);  // a mode number, or -1 for the start-up text mode
void put_text(int row, int column, int colour, const char* text);
void clear_text_screen();
void set_cursor(int row, int column);
int cursor_column();
void draw_frame();
int mode_index(int mode);  // position 0..5, or -1 for a number not in the table
int read_key();            // a key code; extended keys give their scan code
void bell();               // the character 7 on standard output, flushed
