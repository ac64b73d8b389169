// Text in the cells of the character grid, and the frame of the menus.
#include "platform/dos/bios.h"
#include "screen/screen.h"

// The BIOS write leaves the cursor where it is, so the cursor is set before
// every character; it ends on the cell after the text.
void put_text(int row, int column, int colour, const char* text) {
    for (int i = 0;; ++i) {
        bios::set_cursor(row, column + i);
        if (text[i] == '\0') return;
        bios::write_char(static_cast<uint8_t>(text[i]), static_cast<uint8_t>(colour));
    }
}

void clear_text_screen() { bios::clear_window(0, 0, 24, 80, 7); }

void set_cursor(int row, int column) { bios::set_cursor(row, column); }

int cursor_column() {
    int row = 0, column = 0;
    bios::get_cursor(row, column);
    return column;
}

namespace {

// Code page 437 double-line box characters.
constexpr char top_left[] = "\xC9", top_right[] = "\xBB";
constexpr char bottom_left[] = "\xC8", bottom_right[] = "\xBC";
constexpr char horizontal[] = "\xCD", vertical[] = "\xBA";
constexpr int frame_colour = 12;

}  // namespace

// Drawn clockwise from the top-left corner.
void draw_frame() {
    put_text(0, 0, frame_colour, top_left);
    for (int column = 1; column < last_col; ++column) put_text(0, column, frame_colour, horizontal);
    put_text(0, last_col, frame_colour, top_right);
    for (int row = 1; row < last_row; ++row) put_text(row, last_col, frame_colour, vertical);
    put_text(last_row, last_col, frame_colour, bottom_right);
    for (int column = last_col - 1; column >= 1; --column)
        put_text(last_row, column, frame_colour, horizontal);
    put_text(last_row, 0, frame_colour, bottom_left);
    for (int row = last_row - 1; row >= 1; --row) put_text(row, 0, frame_colour, vertical);
}
