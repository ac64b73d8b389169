// What the renderers share around the fills: scanning rows for uncomputed
// pixels, the keyboard between rows, and the start, end and timing of a
// computation.
#pragma once

enum class RowEnd { go_on, stop, abandon };  // stop: Enter, abandon: Esc

using PixelFill = void (*)(int col, int row);

// finished = 0 and the start of the clock.
void begin_computation();

// One key, if one is waiting: Esc abandons, Enter stops, the pace keys
// change the pace (pace.h), any other key is read and ignored.
RowEnd take_waiting_key();

// take_waiting_key between rows, unless a key taken during the fill of the
// row ends the computation (watch.h). Also lets the window show the
// progress.
RowEnd poll_keyboard();

// Hands every pixel of colour 0 in columns first_col..last_col of `row` to
// `fill`, left to right.
void fill_span(int row, int first_col, int last_col, PixelFill fill);

// The first column from `col` to `last_col` of `row` still at colour 0, or
// last_col + 1 when there is none. Columns within the screen.
int next_uncomputed(int row, int col, int last_col);

// fill_span for rows first_row..last_row, top to bottom, with a keyboard
// poll after every row. Returns at once when a key stops or abandons.
RowEnd fill_rows(int first_row, int last_row, int first_col, int last_col, PixelFill fill);

// Result of the renderer: 1 when abandoned (finished 0, runtime kept),
// else 0 with finished = 1 when every pass ran and runtime set: the time
// since begin_computation without the pauses of the pace.
int end_computation(RowEnd end);
