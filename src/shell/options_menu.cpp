// The options menu: shown again after entries 2, 3, 4 and 6 unless their
// screen was left with Esc; entries 1 and 5 go back to the main menu.
#include "shell/options_menu.h"

#include "platform/dos/pointer.h"
#include "screen/screen.h"
#include "shell/display_check.h"
#include "shell/viewers.h"

namespace {

constexpr int key_esc = 27;
constexpr int scan_f1 = 0x3B;  // F1..F7 are 0x3B..0x41, the same codes as ';'..'A'

void draw_options_menu() {
    set_mode(-1);
    draw_frame();
    put_text(2, 35, 12, "OPTIONS MENU");
    put_choices(5, 10, 14, "(1) Select Video Mode.");
    put_choices(7, 10, 14, "(2) Check Aspect-Ratio.");
    put_choices(9, 10, 14, "(3) Load a Palette File.");
    put_choices(11, 10, 14, "(4) View Palette.");
    put_choices(13, 10, 14, "(5) Display TAVIX.DOC File.");
    put_choices(15, 10, 14, "(6) Display Version and Author Information.");
    put_choices(17, 10, 14, "(7) Return to MAIN MENU.");
    put_text(20, 10, 14, "Select Item (Touch a Number Key or F-Key) >> ");
}

// 1 to 7 for the digits and F1 to F7, 7 also for Esc, 0 for any other key.
int options_entry(int key) {
    if (key >= '1' && key <= '7') return key - '0';
    if (key >= scan_f1 && key <= scan_f1 + 6) return key - scan_f1 + 1;
    return key == key_esc ? 7 : 0;
}

// Runs one entry: 0 to show the options menu again, 1 for the main menu.
int run_option(int entry) {
    switch (entry) {
    case 1: check_display(1); return 1;
    case 2: return aspect_check();
    case 3: return load_palette_menu();
    case 4: return view_palettes();
    case 5: show_doc(); return 1;
    case 6: return version_screen();
    case 7: return 1;
    default: bell(); return 0;
    }
}

// The menu drawn and a key read; its lines answer to clicks meanwhile.
int read_options_entry() {
    pointer::Scope choices;
    draw_options_menu();
    return options_entry(read_key());
}

}  // namespace

void options_menu() {
    for (;;) {
        if (run_option(read_options_entry()) != 0) return;
    }
}
