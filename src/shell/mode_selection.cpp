// The mode selection screen and the saving of the chosen mode.
#include "shell/mode_selection.h"

#include <cstdint>
#include <string>

#include "platform/dos/pointer.h"
#include "platform/host/console.h"
#include "platform/host/keyboard.h"
#include "screen/screen.h"
#include "shell/config_file.h"

namespace {

constexpr int key_esc = 27;

void draw_selection_screen(int from_options) {
    set_mode(-1);
    draw_frame();
    put_text(2, 27, 12, "Select Default Video Mode");
    put_text(4, 16, 14, "This program supports the following video modes:");
    for (int i = 0; i < mode_count; ++i) put_choices(6 + i, 18, mode_status[i], mode_names[i]);
    if (from_options) {
        put_text(15, 16, 14, "The currently selected default video mode is:");
        const int current = mode_index(default_mode);
        if (current >= 0) put_text(17, 19, 14, mode_names[current]);
        return;
    }
    put_text(14, 16, 14, "Your Video ROM/BIOS reports that it supports the");
    put_text(15, 16, 14, "modes highlighted in red above. This report may");
    put_text(16, 16, 14, "be unreliable and some of these modes may not");
    put_text(17, 16, 14, "actually work.");
}

void blank(int row, int column, int width) {
    put_text(row, column, 14, std::string(static_cast<size_t>(width), ' ').c_str());
}

void show_prompt() {
    blank(19, 16, 47);
    put_text(19, 16, 14, "Enter the Selected Mode (1 to 6) >> ");
}

// The code of a key whose first read was not Esc: F1 to F6 count as the
// digits 1 to 6 (0x3B becomes '1', in 8-bit arithmetic).
int digit_code(int key) {
    return key != 0 ? key : static_cast<uint8_t>(keyboard::read_raw() - 10);
}

int save_default_mode() {
    if (write_config_mode(default_mode) == 0) return 0;
    console::out("\nTrouble Writing Disk. %c", 7);
    console::flush_out();
    read_raw_or_click();
    return -1;
}

// The answers here and to the unsupported-mode message are single reads, as
// on DOS: a function key answers with its 0, and its scan code stays for the
// next reader.
int ask_to_save() {
    pointer::Scope answers;
    put_choices(21, 16, 14, "Would you like to save the selected mode? (y||n) >> ");
    const int answer = keyboard::read_raw();
    return answer == 'y' || answer == 'Y' ? save_default_mode() : 0;
}

// The unsupported-mode message; true when the user goes on choosing.
bool refuse_mode(int from_options) {
    bell();
    put_text(21, 21, 12, "You have selected an unsupported mode.");
    put_text(22, 14, 10, "Press any key to continue");
    put_text(22, 40, 10,
             from_options ? "or Esc to Return to the Menu" : "or Esc to Exit the program");
    if (read_raw_or_click() == key_esc) return false;
    blank(21, 14, 47);
    blank(22, 14, 55);
    return true;
}

}  // namespace

int select_default_mode(int from_options) {
    pointer::Scope modes;
    draw_selection_screen(from_options);
    for (;;) {
        show_prompt();
        const int key = keyboard::read_raw();
        if (key == key_esc) return -1;
        const int number = digit_code(key) - '0';
        if (number >= 1 && number <= mode_count && mode_status[number - 1] == mode_usable) {
            default_mode = mode_table[number - 1];
            return ask_to_save();
        }
        if (!refuse_mode(from_options)) return -1;
    }
}
