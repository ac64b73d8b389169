// The video BIOS text cells. The text mode keeps a character and an
// attribute per cell; a graphics mode has no cell memory: a written
// character becomes its 8 x 16 glyph in the pixels of its cell, in the
// attribute's colour on colour 0, as the BIOS draws characters there.
#include <algorithm>
#include <cstring>

#include "platform/dos/bios.h"
#include "platform/kit/fonts.h"
#include "platform/kit/graphics.h"
#include "platform/kit/kit_state.h"

namespace bios {

using gfx::kit;

namespace {

constexpr int cell_width_px = 8, cell_height_px = 16;

bool on_grid(int row, int column) {
    return row >= 0 && row < kit.text_rows && column >= 0 && column < kit.text_columns;
}

gfx::TextCell& cell(int row, int column) {
    return kit.cells[static_cast<size_t>(row) * kit.text_columns + column];
}

void draw_glyph(int row, int column, uint8_t character, uint8_t colour) {
    const uint8_t* glyph = fonts::text_8x16[character];
    for (int r = 0; r < cell_height_px; ++r) {
        uint8_t* pixel = gfx::screen.pixels +
                         static_cast<size_t>(row * cell_height_px + r) * gfx::screen.width_px +
                         column * cell_width_px;
        for (int c = 0; c < cell_width_px; ++c) pixel[c] = (glyph[r] & 0x80 >> c) ? colour : 0;
    }
}

// Copies a row of cells within the window (text cells or their pixels).
void copy_row(const Window& w, int from, int to) {
    const int count = w.right - w.left + 1;
    if (gfx::in_text_mode()) {
        std::copy_n(&cell(from, w.left), count, &cell(to, w.left));
        return;
    }
    const auto bytes = static_cast<size_t>(count * cell_width_px);
    for (int r = 0; r < cell_height_px; ++r) {
        const auto line = [&](int cell_row) {
            return gfx::screen.pixels + static_cast<size_t>(cell_row * cell_height_px + r) * gfx::screen.width_px +
                   w.left * cell_width_px;
        };
        std::memmove(line(to), line(from), bytes);
    }
}

void blank_row(const Window& w, int row, uint8_t attribute) {
    if (gfx::in_text_mode()) {
        std::fill_n(&cell(row, w.left), w.right - w.left + 1, gfx::TextCell{' ', attribute});
        return;
    }
    const auto colour = static_cast<uint8_t>((attribute >> 4 & 7) & gfx::screen.colour_mask);
    for (int r = 0; r < cell_height_px; ++r)
        std::fill_n(gfx::screen.pixels + static_cast<size_t>(row * cell_height_px + r) * gfx::screen.width_px +
                        w.left * cell_width_px,
                    (w.right - w.left + 1) * cell_width_px, colour);
}

}  // namespace

void set_cursor(int row, int column) {
    kit.cursor_row = row;
    kit.cursor_column = column;
}

void get_cursor(int& row, int& column) {
    row = kit.cursor_row;
    column = kit.cursor_column;
}

void write_char(uint8_t character, uint8_t attribute) {
    if (!on_grid(kit.cursor_row, kit.cursor_column)) return;
    if (gfx::in_text_mode()) {
        cell(kit.cursor_row, kit.cursor_column) = {character, attribute};
    } else {
        draw_glyph(kit.cursor_row, kit.cursor_column, character,
                   static_cast<uint8_t>(attribute & gfx::screen.colour_mask));
    }
}

void scroll_up(int lines, const Window& window, uint8_t attribute) {
    const Window w{std::max(window.top, 0), std::max(window.left, 0),
                   std::min(window.bottom, kit.text_rows - 1), std::min(window.right, kit.text_columns - 1)};
    if (w.top > w.bottom || w.left > w.right) return;
    const int height = w.bottom - w.top + 1;
    if (lines <= 0 || lines >= height) lines = height;
    for (int row = w.top; row + lines <= w.bottom; ++row) copy_row(w, row + lines, row);
    for (int row = w.bottom - lines + 1; row <= w.bottom; ++row) blank_row(w, row, attribute);
}

void clear_window(int top, int left, int bottom, int right, uint8_t attribute) {
    scroll_up(0, Window{top, left, bottom, right}, attribute);
}

uint8_t cell_character(int row, int column) {
    return gfx::in_text_mode() && on_grid(row, column) ? cell(row, column).character : 0;
}

uint8_t cell_attribute(int row, int column) {
    return gfx::in_text_mode() && on_grid(row, column) ? cell(row, column).attribute : 0;
}

int text_rows() { return kit.text_rows; }
int text_columns() { return kit.text_columns; }

}  // namespace bios

namespace gfx {

void set_text_position(int row, int column) { bios::set_cursor(row - 1, column - 1); }

void set_text_color(int colour) {
    kit.text_colour = static_cast<uint8_t>(in_text_mode() ? colour & 0xFF : colour & screen.colour_mask);
}

// Writes at the cursor and advances it; a line feed or the end of a row goes
// on at the first column of the next row. Nothing scrolls: text below the
// last row is lost.
void output_text(const char* text) {
    if (!text) return;
    for (; *text; ++text) {
        if (*text == '\n') {
            bios::set_cursor(kit.cursor_row + 1, 0);
            continue;
        }
        bios::write_char(static_cast<uint8_t>(*text), kit.text_colour);
        if (kit.cursor_column + 1 < kit.text_columns) bios::set_cursor(kit.cursor_row, kit.cursor_column + 1);
        else bios::set_cursor(kit.cursor_row + 1, 0);
    }
}

}  // namespace gfx
