// The video BIOS text services and the equipment word.
//
// Text cells: 80 x 25 in the text mode; in graphics modes the grid of 8 x 16
// cells that the mode's pixels give (80 x 30, 100 x 37, 128 x 48), where a
// written character is its 8 x 16 glyph drawn into the cell in the
// attribute's colour on colour 0. Rows and columns count from 0.
#pragma once

#include <cstdint>

namespace bios {

void set_cursor(int row, int column);
void get_cursor(int& row, int& column);
// Writes one character with its attribute at the cursor; the cursor stays.
void write_char(uint8_t character, uint8_t attribute);
// Blanks the window (inclusive cells) with the attribute, as the scroll-up
// service does with a line count of 0. Cells outside the grid are ignored.
void clear_window(int top, int left, int bottom, int right, uint8_t attribute);

// The scroll-up service: moves the window's contents up by `lines` rows and
// blanks the rows freed at its bottom with the attribute; 0 lines, or as
// many as the window has, blanks it all. In graphics modes the blank is the
// attribute's background colour (bits 4-6), as a blank text cell shows it.
struct Window {
    int top, left, bottom, right;  // inclusive cells
};
void scroll_up(int lines, const Window& window, uint8_t attribute);

// The character and attribute of a cell of the text mode; 0 outside the
// grid and in graphics modes, which keep no cell memory.
uint8_t cell_character(int row, int column);
uint8_t cell_attribute(int row, int column);
int text_rows();
int text_columns();

// The BIOS equipment word; bit 1 tells that a floating-point unit is present.
uint16_t equipment_word();

}  // namespace bios
