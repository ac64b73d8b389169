// The numeric input fields of the text screens: a prompt with the value the
// variable holds now, then a small line editor (rules in field_editing.h).
#include "screen/input_fields.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/host/console.h"
#include "platform/host/keyboard.h"
#include "platform/kit/graphics.h"
#include "screen/field_editing.h"
#include "screen/screen.h"

namespace {

// An edit of an existing value is told by its label ("NEW x_center ").
bool is_edit_label(const char* label) { return std::strncmp(label, "NEW", 3) == 0; }

// Writes "Enter <label> [hint] >> " on the row; returns the input column.
int write_prompt(int row, const char* label, const std::string& hint) {
    put_text(row, 9, 14, (std::string("Enter ") + label).c_str());
    console::out("%s", hint.c_str());
    console::flush_out();
    put_text(row, cursor_column(), 14, ">> ");
    return cursor_column();
}

void redraw(int row, int column, const field::Text& text, int area_width) {
    put_text(row, column, 15, std::string(static_cast<size_t>(area_width), ' ').c_str());
    put_text(row, column, 15, text.chars);
}

// The editing loop of a prompted field. Returns 0 after Enter (the typed text
// is in `text`), 1 after Esc or a line feed.
int edit_field(int row, int column, bool real_field, field::Text& text) {
    const int area_width = real_field ? field::real_limit : 8;
    for (;;) {
        const field::Outcome outcome = field::apply_key(text, keyboard::read_raw(), real_field);
        if (outcome == field::Outcome::enter) return 0;
        if (outcome == field::Outcome::escape) return 1;
        if (outcome != field::Outcome::edited) console::bell();
        redraw(row, column, text, area_width);
        if (outcome == field::Outcome::line_feed) return 1;
    }
}

}  // namespace

int read_int_field(int row, const char* label, int* value) {
    char hint[64];
    std::snprintf(hint, sizeof hint, is_edit_label(label) ? " [current value: %d] " : " [default: %d] ",
                  *value);
    const int column = write_prompt(row, label, hint);
    field::Text text;
    if (edit_field(row, column, false, text) != 0) return 1;
    if (text.typed) *value = field::int_value(text);
    return 0;
}

int read_real_field(int row, const char* label, double* value) {
    char hint[400];
    std::snprintf(hint, sizeof hint,
                  is_edit_label(label) ? " [current value: %10.8f] " : " [default: %10.8f] ", *value);
    const int column = write_prompt(row, label, hint);
    field::Text text;
    if (edit_field(row, column, true, text) != 0) return 1;
    if (text.typed) *value = field::real_value(text);
    return 0;
}

int read_cell_number(int row, int column, int* value) {
    field::Text text;
    for (;;) {
        const field::Outcome outcome = field::apply_cell_key(text, keyboard::read_raw());
        if (outcome == field::Outcome::enter) {
            *value = field::cell_value(text);
            return 0;
        }
        if (outcome == field::Outcome::escape) return 1;
        if (outcome != field::Outcome::edited) {
            console::out("\a\n");
            console::flush_out();
        }
        gfx::set_text_position(row + 1, column + 1);
        gfx::output_text("                      ");
        gfx::set_text_position(row + 1, column + 1);
        gfx::output_text(text.chars);
        if (outcome == field::Outcome::line_feed) return 1;
    }
}
