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

void (*paste_values)() = nullptr;
constexpr int ctrl_v = 22, insert_scan = 0x52;

// The next key of a field; true (and the key dropped) when it asks for the
// paste: Ctrl+V or Shift+Insert. A Shift+extended key that is not Insert
// comes as its two codes, as before.
int pending_scan = -1;
bool read_field_key(int& code) {
    if (pending_scan >= 0) {
        code = pending_scan;
        pending_scan = -1;
        return false;
    }
    code = keyboard::read_raw();
    if (!paste_values) return false;
    if (code == ctrl_v) return true;
    if (code != 0 || !keyboard::last_key_shifted()) return false;
    const int scan = keyboard::read_raw();
    if (scan == insert_scan) return true;
    pending_scan = scan;
    return false;
}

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
        int code = 0;
        if (read_field_key(code)) {
            paste_values();
            text = field::Text();
            return 0;
        }
        const field::Outcome outcome = field::apply_key(text, code, real_field);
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

PasteScope::PasteScope(void (*paste)()) : outer_(paste_values) { paste_values = paste; }

PasteScope::~PasteScope() { paste_values = outer_; }
