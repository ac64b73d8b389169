// The numeric input fields of the text screens: a prompt with the value the
// variable holds now, then a small line editor (rules in field_editing.h).
#include "screen/input_fields.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/figure/exact_figure.h"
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
    put_text(row, column, 15, field::visible_part(text, area_width).c_str());
}

enum class Kind { integer, real, long_real, angle };

field::Outcome apply(Kind kind, field::Text& text, int code) {
    switch (kind) {
    case Kind::long_real: return field::apply_long_real_key(text, code);
    case Kind::angle: return field::apply_angle_key(text, code);
    default: return field::apply_key(text, code, kind == Kind::real);
    }
}

// Whether Enter may end the field with the text typed.
bool text_stands(Kind kind, const field::Text& text) {
    if (!text.typed) return true;
    if (kind == Kind::long_real) return field::real_text_stands(text);
    if (kind == Kind::angle) return field::angle_text_stands(text);
    return true;
}

// The editing loop of a prompted field. Returns 0 after Enter (the typed text
// is in `text`), 1 after Esc or a line feed.
int edit_field(int row, int column, Kind kind, field::Text& text) {
    const int area_width = kind == Kind::integer ? 8 : field::real_limit;
    for (;;) {
        int code = 0;
        if (read_field_key(code)) {
            paste_values();
            text = field::Text();
            return 0;
        }
        field::Outcome outcome = apply(kind, text, code);
        if (outcome == field::Outcome::enter) {
            if (text_stands(kind, text)) return 0;
            outcome = field::Outcome::refused;  // a malformed or too large value stays open
        }
        if (outcome == field::Outcome::escape) return 1;
        if (outcome != field::Outcome::edited) console::bell();
        redraw(row, column, text, area_width);
        if (outcome == field::Outcome::line_feed) return 1;
    }
}

// The prompt of a real field and its text; 1 after Esc.
int read_real_text(int row, const char* label, double value, field::Text& text, Kind kind) {
    char hint[400];
    std::snprintf(hint, sizeof hint,
                  is_edit_label(label) ? " [current value: %10.8f] " : " [default: %10.8f] ", value);
    const int column = write_prompt(row, label, hint);
    return edit_field(row, column, kind, text);
}

}  // namespace

int read_int_field(int row, const char* label, int* value) {
    char hint[64];
    std::snprintf(hint, sizeof hint, is_edit_label(label) ? " [current value: %d] " : " [default: %d] ",
                  *value);
    const int column = write_prompt(row, label, hint);
    field::Text text;
    if (edit_field(row, column, Kind::integer, text) != 0) return 1;
    if (text.typed) *value = field::int_value(text);
    return 0;
}

int read_real_field(int row, const char* label, double* value) {
    field::Text text;
    if (read_real_text(row, label, *value, text, Kind::real) != 0) return 1;
    if (text.typed) *value = field::real_value(text);
    return 0;
}

int read_long_real_field(int row, const char* label, double* value) {
    field::Text text;
    if (read_real_text(row, label, *value, text, Kind::long_real) != 0) return 1;
    if (text.typed) *value = field::real_value(text);
    return 0;
}

int read_exact_field(int row, const char* label, ExactField exact) {
    field::Text text;
    if (read_real_text(row, label, field_double(exact), text, Kind::long_real) != 0) return 1;
    if (!text.typed) return 0;
    if (field::is_plain_real(text)) {
        field_double(exact) = field::real_value(text);
        fig_exact.text[static_cast<int>(exact)].clear();
    } else {
        set_exact_field(exact, text.chars);  // the text stands, so it is taken
    }
    return 0;
}

int read_angle_field(int row, const char* label, double* value) {
    field::Text text;
    if (read_real_text(row, label, *value, text, Kind::angle) != 0) return 1;
    if (text.typed) *value = field::angle_value(text);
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
        gfx::output_text(text.chars.c_str());
        if (outcome == field::Outcome::line_feed) return 1;
    }
}

PasteScope::PasteScope(void (*paste)()) : outer_(paste_values) { paste_values = paste; }

PasteScope::~PasteScope() { paste_values = outer_; }
