// The screen and text layer: video modes and the display values derived
// from them, text cells, the menu frame, the mode table, key reading and the
// bell.
#pragma once

#include <cstdint>
#include <vector>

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

// The mouse on the program's screens (platform/dos/pointer.h): click targets
// live in a pointer::Scope around the screen's key reads.
// The choices in a line of text at (row, column) become click targets:
// each "(N)" with a digit N, from its "(" to the end of its text (up to the
// next choice), presses N; in "(y||n)" the y and the n press themselves.
void add_choice_targets(int row, int column, const char* text);
// put_text, then add_choice_targets.
void put_choices(int row, int column, int colour, const char* text);
// A click target over `length` cells from (row, column).
void add_cell_target(int row, int column, int length, std::vector<int> codes);
// read_key and keyboard::read_raw at a screen that waits for any key: a left
// click anywhere (outside the current targets) counts as a key.
int read_key_or_click();
int read_raw_or_click();
