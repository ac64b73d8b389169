// The main menu loop.
#include "shell/main_menu.h"

#include "explore/parameter_entry.h"
#include "platform/dos/pointer.h"
#include "platform/host/console.h"
#include "print/print.h"
#include "screen/screen.h"
#include "shell/options_menu.h"
#include "shell/viewers.h"
#include "view/viewer.h"

namespace {

constexpr int key_esc = 27;
constexpr int scan_f1 = 0x3B;  // F1..F7 are 0x3B..0x41, the same codes as ';'..'A'

void draw_main_menu() {
    set_mode(-1);  // clears the screen and sets the menu colours
    draw_frame();
    put_text(2, 22, 12, "Brooks-Matelski Process Demonstration");
    put_text(4, 35, 14, "MAIN MENU");
    put_choices(6, 10, 14, "(1) View Instructions.");
    put_choices(8, 10, 14, "(2) View an Existing B-M Process Figure File.");
    put_choices(10, 10, 14, "(3) Compute and Plot a New B-M MSet Figure File.");
    put_choices(12, 10, 14, "(4) Compute and Plot a New B-M JSet Figure File.");
    put_choices(14, 10, 14, "(5) Options MENU.");
    put_choices(16, 10, 14, "(6) Print Figure File to H-P LaserJet II.");
    put_choices(18, 10, 14, "(7) EXIT Program.");
    put_text(21, 10, 14, "Select Item (Touch a Number Key or F-Key) >> ");
}

// The menu's bell is not flushed.
void menu_bell() { console::out("\a"); }

// The entry a key code selects: 1 to 7 for the digits and F1 to F7, 7 also
// for Esc, 0 for any other key. Scan codes are not told apart from
// characters, so ';' to 'A' select like F1 to F7.
int menu_entry(int key) {
    if (key >= '1' && key <= '7') return key - '0';
    if (key >= scan_f1 && key <= scan_f1 + 6) return key - scan_f1 + 1;
    return key == key_esc ? 7 : 0;
}

// Runs one entry and returns to the menu; an undefined key sounds the bell.
void run_entry(int entry) {
    switch (entry) {
    case 1: show_help(); break;
    case 2: view_figure_files(); break;
    case 3: new_mset_figure(); break;
    case 4: new_jset_figure(); break;
    case 5: options_menu(); break;
    case 6: print_figure_file(); break;
    default: menu_bell(); break;
    }
}

// The menu drawn and a key read; its lines answer to clicks meanwhile.
int read_main_menu_entry() {
    pointer::Scope choices;
    draw_main_menu();
    return menu_entry(read_key());
}

}  // namespace

void main_menu() {
    for (;;) {
        const int entry = read_main_menu_entry();
        if (entry == 7) return;
        run_entry(entry);
    }
}
