// The colouring-scheme and palette menus of the parameter entry screens.
#include "explore/entry_menus.h"

#include "engine/figure/figure_state.h"
#include "explore/parameter_entry.h"
#include "palette/palette.h"
#include "platform/dos/file_names.h"
#include "platform/dos/pointer.h"
#include "platform/host/console.h"
#include "platform/host/keyboard.h"
#include "screen/screen.h"

// Indexed by scheme number minus 1: choose_palette reads entry fig.color - 1, and read_scheme
// reads entries 0..count-1, so count must not exceed 6.
const char* const scheme_names[6] = {
    "(1) Solid Complement and Solid Interior",
    "(2) Distance (disks) Complement and Solid Interior",
    "(3) Distance (points) Complement and Solid Interior",
    "(4) Escape Time",
    "(5) Binary Decomposition",
    "(6) Solid Complement with Interior by Periods",
};

namespace entry_menu {

namespace {

// Colours of the scheme lines, in the same order as scheme_names: the first two are drawn in 14
// and the rest in 7.
constexpr int scheme_colours[6] = {14, 14, 7, 7, 7, 7};
// The ASCII code of the Escape key.
constexpr int esc = 27;

// Blanks 25 columns before writing, so a shorter prompt written over a longer one leaves nothing
// of it behind.
void write_prompt(int row, int column, const char* prompt) {
    put_text(row, column, 14, "                         ");
    put_text(row, column, 14, prompt);
}

// The choice a key code stands for: below 1 counts as 1.
int choice_of_code(int code) {
    // For example, '3' gives 3, while '0', a space or any code below '1' gives 1. Letters give
    // large values, which the caller's upper bound refuses.
    const int choice = code - '0';
    return choice < 1 ? 1 : choice;
}

}  // namespace

int read_choice(int row, int column, const char* prompt, int upper, int refusal_bells) {
    for (;;) {
        write_prompt(row, column, prompt);
        int code = keyboard::read_raw();
        if (code == esc) return 0;
        // After the 0 of an extended key, the next code minus 10 goes through the same digit
        // mapping.
        if (code == 0) code = keyboard::read_raw() - 10;
        const int choice = choice_of_code(code);
        if (choice <= upper) return choice;
        // A refusal_bells of 2 rings twice and any other value once. The flush sounds the bell
        // before the loop waits for the next key.
        console::out("%s", refusal_bells == 2 ? "\a\a" : "\a");
        console::flush_out();
    }
}

void blank_rows(int first, int last) {
    for (int row = first; row <= last; ++row)
        put_text(row, 9, 14, "                                                                  ");
}

int read_scheme(int first_row, int count, int row, int column, const char* prompt, int refusal_bells) {
    // Held until the return, so the scheme lines stay clickable while read_choice waits.
    pointer::Scope choices;
    for (int i = 0; i < count; ++i) put_choices(first_row + i, 9, scheme_colours[i], scheme_names[i]);
    return read_choice(row, column, prompt, count, refusal_bells);
}

int choose_palette(int title_row) {
    pointer::Scope palette_lines;
    put_text(title_row, 9, 12, "Selected Coloring Scheme:");
    put_text(title_row + 1, 12, 14, scheme_names[fig.color - 1]);
    put_text(title_row + 3, 9, 12, "Select Palette:");
    // The third palette line appears only when palette_file_loaded is 1. The name from fig.map is
    // then shown beside it on row 19, the row of that third line.
    const int choices = palette_file_loaded == 1 ? 3 : 2;
    for (int i = 0; i < choices; ++i) put_choices(17 + i, 9, i == 0 ? 14 : 7, palette_names[i]);
    if (choices == 3) put_text(19, 40, 14, file_names::shown(fig.map).c_str());
    const int pal = read_choice(21, 14, choices == 3 ? "Enter 1 to 3  >> " : "Enter 1 to 2  >> ",
                                choices, 1);
    // After Esc, fig.pal keeps its previous value.
    if (pal == 0) return 1;
    fig.pal = pal;
    return 0;
}

}  // namespace entry_menu
