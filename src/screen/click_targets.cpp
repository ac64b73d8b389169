// Click targets on the text screen, and the reads of screens that wait for
// any key.
#include <cstring>
#include <utility>

#include "platform/dos/pointer.h"
#include "platform/host/keyboard.h"
#include "screen/screen.h"

namespace {

// The text screen's picture: 8 x 16 pixels a cell.
constexpr int cell_width_px = 8, cell_height_px = 16;

// The && chain stops at the first mismatch, so a terminating NUL ends the reads before they pass
// the end of the string; only a single digit between the brackets counts.
bool is_choice_at(const char* text) {
    return text[0] == '(' && text[1] >= '0' && text[1] <= '9' && text[2] == ')';
}

}  // namespace

void add_cell_target(int row, int column, int length, std::vector<int> codes) {
    if (length <= 0) return;
    // Cells map to pixels inclusively: row 2, column 5, length 3 gives x 40..63 and y 32..47.
    const pointer::Area area{column * cell_width_px, row * cell_height_px,
                             (column + length) * cell_width_px - 1, (row + 1) * cell_height_px - 1};
    pointer::add_target(area, std::move(codes));
}

void add_choice_targets(int row, int column, const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    for (int at = 0; at < length; ++at) {
        // In "(y||n)" the y sits one cell after the "(" and the n four; adding 5, plus the loop's
        // ++at, resumes just past the six characters.
        if (std::strncmp(text + at, "(y||n)", 6) == 0) {
            add_cell_target(row, column + at + 1, 1, {'y'});
            add_cell_target(row, column + at + 4, 1, {'n'});
            at += 5;
            continue;
        }
        if (!is_choice_at(text + at)) continue;
        // The target runs from "(" to the next choice with trailing spaces trimmed: in "(1) Go
        // (2) Stop" the end scans to 8, trims back to 6, and at = end - 1 resumes the loop at 6.
        int end = at + 3;
        while (end < length && !is_choice_at(text + end)) ++end;
        while (end > at + 3 && text[end - 1] == ' ') --end;
        add_cell_target(row, column + at, end - at, {text[at + 1]});
        at = end - 1;
    }
}

void put_choices(int row, int column, int colour, const char* text) {
    put_text(row, column, colour, text);
    add_choice_targets(row, column, text);
}

int read_key_or_click() {
    // The scope is opened before click_anywhere_is_a_key so that it lasts through the key read.
    pointer::Scope clicks;
    pointer::click_anywhere_is_a_key();
    return read_key();
}

int read_raw_or_click() {
    pointer::Scope clicks;
    pointer::click_anywhere_is_a_key();
    return keyboard::read_raw();
}
