// The questions before a print: the box over the figure and the Printer
// Selection Menu with orientation, resolution and output.
#include <cstdio>

#include "engine/figure/figure_state.h"
#include "platform/dos/file_names.h"
#include "platform/dos/pointer.h"
#include "platform/host/keyboard.h"
#include "platform/kit/graphics.h"
#include "print/pcl_stream.h"
#include "print/print_steps.h"
#include "screen/screen.h"

namespace {

constexpr int key_esc = 27;

// One answer of the menu: Esc gives 0; after the 0 of an extended key its
// scan code less 10 counts, so F1 to F4 act as the digits 1 to 4. A value
// outside 1..highest sounds the bell and the key is read again.
int read_print_choice(int highest) {
    // Only an accepted answer or Esc leaves the loop, so every other key just rings the bell.
    for (;;) {
        int code = keyboard::read_raw();
        if (code == key_esc) return 0;
        // For example, F1 sends 0 and then scan code 59; 59 - 10 = 49 = '1', which gives value 1.
        // F4 (62) gives '4'.
        if (code == 0) code = keyboard::read_raw() - 10;
        const int value = code - '0';
        // For example, with highest 2, a '3' gives value 3, which is out of range, so the bell
        // sounds and another key is read.
        if (value >= 1 && value <= highest) return value;
        bell();
    }
}

int ask_orientation() {
    pointer::Scope choices;
    // Only this first question clears the screen. The resolution and output questions draw below
    // it on the same screen, so they must follow it in this order.
    gfx::clear_screen();
    draw_frame();
    put_text(2, 29, 12, "Printer Selection Menu");
    put_text(4, 9, 12, "Select Print Orientation:");
    put_choices(6, 14, 14, "(1) Portrait Mode     (2) Landscape Mode");
    put_text(8, 14, 14, "Enter 1 or 2  >> ");
    return read_print_choice(2);
}

int ask_resolution(int highest) {
    char prompt[32];
    // The longest prompt, "Enter 1 to 4  >> ", fits easily in 32 bytes.
    std::snprintf(prompt, sizeof prompt, "Enter 1 to %d  >> ", highest);
    pointer::Scope choices;
    put_text(10, 9, 12, "Select Print Resolution (dots per inch):");
    put_choices(12, 14, 14, "(1) 300 dpi");
    put_choices(12, 36, 14, "(2) 150 dpi");
    // highest comes from highest_resolution, so 3 and 4 are listed only when the figure's mode
    // allows them.
    if (highest >= 3) put_choices(13, 14, 14, "(3) 100 dpi");
    if (highest >= 4) put_choices(13, 36, 14, "(4)  75 dpi");
    put_text(15, 14, 14, prompt);
    return read_print_choice(highest);
}

int ask_output() {
    pointer::Scope choices;
    put_text(17, 9, 12, "Select Output:");
    put_choices(19, 14, 14, "(1) LPT1:      (2) PCL File     (3) HP File ");
    put_text(21, 14, 14, "Enter 1, 2, or 3  >> ");
    return read_print_choice(3);
}

// Replaces the output question with the output chosen, and asks to go on.
bool confirm_output(const char* figure_name, int output) {
    // These 45 blanks overwrite the rows of the output question, in place, before the confirmation
    // is written over them.
    static const char blank[] = "                                             ";  // 45
    put_text(17, 9, 14, blank);
    put_text(19, 14, 14, blank);
    put_text(21, 14, 14, blank);
    put_text(18, 9, 12, "Ready to print to ");
    // For LPT1 the name is empty and is not shown.
    const std::string file_name = output_file_name(figure_name, output);
    if (output == output_lpt1) {
        put_text(18, 27, 14, "LPT1:");
    } else if (output == output_pcl_file) {
        put_text(18, 27, 14, "PCL File: ");
        put_text(18, 38, 14, file_names::shown(file_name.c_str()).c_str());
    } else {
        put_text(18, 27, 14, "HP File: ");
        put_text(18, 37, 14, file_names::shown(file_name.c_str()).c_str());
    }
    put_text(21, 20, 10, "Press any key to print or Esc to cancel ");
    return read_key_or_click() != key_esc;
}

}  // namespace

bool prompt_over_figure() {
    // Palette entries 0 and 10 become black and full green so the box is readable in any figure
    // palette. Figure pixels of those indices change colour with them.
    gfx::remap_palette(0, gfx::colour_word(0, 0, 0));
    gfx::remap_palette(10, gfx::colour_word(0, 63, 0));
    const int width = fig.maxx + 1, height = fig.maxy + 1;
    // For example, with char_height 16: t = 12 and w = 60/8 = 7. The box then spans 52 w = 364
    // pixels for the 50-character text, about one character of margin on each side.
    const int t = char_height * 4 / 5, w = 5 * t / 8;
    gfx::set_char_size(t, w);
    gfx::set_text_align(gfx::HAlign::centre, gfx::VAlign::bottom);
    const auto x1 = static_cast<gfx::coord>(width / 2 - 26 * w);
    const auto x2 = static_cast<gfx::coord>(width / 2 + 26 * w);
    // With height 480 and t = 12, the box runs from y 452 to 472. The bottom-aligned text sits at
    // 468, inside it.
    const auto y1 = static_cast<gfx::coord>(height - 2 * t - 4);
    const auto y2 = static_cast<gfx::coord>(height - t + 4);
    gfx::set_color(0);
    gfx::rectangle(gfx::Fill::interior, x1, y1, x2, y2);
    gfx::set_color(10);
    gfx::rectangle(gfx::Fill::border, x1, y1, x2, y2);
    gfx::draw_vector_text(static_cast<gfx::coord>(width / 2), static_cast<gfx::coord>(height - t),
                          "Press any key to continue or Esc to return to menu");
    // The normal character size is restored for later text.
    gfx::set_char_size(char_height, char_width);
    return read_key_or_click() != key_esc;
}

bool ask_print_choices(int mode, const char* figure_name, PrintChoices& choices) {
    set_mode(-1);
    choices.orientation = ask_orientation();
    if (choices.orientation == 0) return false;
    // A mode missing from the resolution table ends the menu as Esc does, with no message.
    const int highest = highest_resolution(mode, choices.orientation);
    if (highest == 0) return false;
    choices.resolution = ask_resolution(highest);
    if (choices.resolution == 0) return false;
    choices.output = ask_output();
    if (choices.output == 0) return false;
    // Esc at the confirmation also cancels, so true means every answer is set and confirmed.
    return confirm_output(figure_name, choices.output);
}
