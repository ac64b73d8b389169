// Parameter entry for new figures: the defaults of the figure type, one text
// screen to confirm or change them, the colouring scheme and the palette,
// then the figure screen in the default graphics mode.
#include "explore/parameter_entry.h"

#include <cstddef>

#include "engine/figure/figure_state.h"
#include "engine/points/period.h"
#include "explore/entry_menus.h"
#include "explore/figure_paste.h"
#include "explore/figure_screen.h"
#include "palette/palette.h"
#include "screen/input_fields.h"
#include "screen/screen.h"

namespace {

// One line of an instruction screen, handed to put_text with its row, column and colour as they
// stand.
struct Line {
    int row, column, colour;
    const char* text;
};

// 0xF3 is the "less than or equal" sign of the text screen's character set.
constexpr Line mset_instructions[] = {
    {12, 9, 12, "Instructions:"},
    {12, 23, 14, "Press Enter to accept a default value, or enter your"},
    {13, 9, 14, "your own value. Default values are for the full MSet."},
    {15, 9, 14, "x_center = real part of center of desired figure"},
    {16, 9, 14, "y_center = imaginary part of center of desired figure"},
    {17, 9, 14, "height = height of desired figure ( \xF3 3.0 )"},
    {18, 9, 14, "thickness = thickness of boundary (0.25 or less for details)"},
    {19, 9, 14, "maxiter = maximum number of iterations (110 or more)"},
    {20, 9, 14, "maxperiod = maximum period length checked (10 or more for details)"},
    {21, 9, 14, "minrecur = minimum pixel radius for recursion (1 or more)"},
};

// These start a row lower than the MSet's, because the JSet has one more field. Rows 13 and 14 are
// the ones check_connectivity blanks and overwrites when the figure is disconnected.
constexpr Line jset_instructions[] = {
    {13, 9, 12, "Instructions:"},
    {13, 23, 14, "Press Enter to accept a default value, or enter your"},
    {14, 9, 14, "own value. Default values are for the full JSet, with c = i."},
    {16, 9, 14, "c_real = real part of point   c_imag = imaginary part of point"},
    {17, 9, 14, "x_center = real part of center of desired figure"},
    {18, 9, 14, "y_center = imaginary part of center of desired figure"},
    {19, 9, 14, "height = height of desired figure ( \xF3 3.0 )"},
    {20, 9, 14, "thickness = thickness of boundary (0.3 or less for details)"},
    {21, 9, 14, "maxiter = maximum number of iterations (50 or more)"},
    {22, 9, 14, "minrecur = minimum pixel radius for recursion (1 or more)"},
};

// The array size is deduced from the table, so the MSet and JSet tables share this one function
// without a count being passed.
template <std::size_t n>
void show_screen(const Line (&lines)[n], const char* title) {
    set_mode(-1);
    draw_frame();
    for (const Line& line : lines) put_text(line.row, line.column, line.colour, line.text);
    put_text(last_row, 24, 10, " Press Esc to start over again ");
    put_text(2, 34, 12, title);
}

// The MSet fields, rows 4 to 10; 1 when the user pressed Esc.
int read_mset_fields() {
    // The || stops at the first reader that returns nonzero (Esc). The fields after it are then
    // not asked, and the true result converts to 1. Fields already read keep their new values in
    // fig.
    return read_exact_field(4, "x_center ", ExactField::x_center) ||
           read_exact_field(5, "y_center ", ExactField::y_center) ||
           read_exact_field(6, "height   ", ExactField::height) ||
           read_long_real_field(7, "thickness", &fig.thickness) ||
           read_int_field(8, "maxiter  ", &fig.maxiter) ||
           read_int_field(9, "maxperiod", &fig.maxperiod) ||
           read_int_field(10, "minrecur ", &fig.minrecur);
}

// minrecur is not in this chain: new_jset_figure asks it on row 11 only after check_connectivity
// has run.
int read_jset_fields() {
    return read_exact_field(4, "c_real   ", ExactField::c_real) ||
           read_exact_field(5, "c_imag   ", ExactField::c_imag) ||
           read_exact_field(6, "x_center ", ExactField::x_center) ||
           read_exact_field(7, "y_center ", ExactField::y_center) ||
           read_exact_field(8, "height   ", ExactField::height) ||
           read_long_real_field(9, "thickness", &fig.thickness) ||
           read_int_field(10, "maxiter  ", &fig.maxiter);
}

// Whether the JSet's critical orbit settles on a cycle; the verdict shows
// while minrecur is asked.
void check_connectivity() {
    // Row 11 is the row minrecur is read on later. The blank string below has the same length, so
    // it wipes this message before that field appears.
    put_text(11, 9, 14, "Computing . . . . . Please Stand By . . . . . ");
    // The period search uses the figure's constants, so these two steps must follow the reads of
    // c, centre, height, thickness and maxiter, and must come before find_c_period.
    set_provisional_dx();
    prepare_figure_constants();
    fig.connected = find_c_period(0.0, 0.0);
    // A result below 1 (no period found) counts as disconnected.
    if (fig.connected < 1) {
        entry_menu::blank_rows(13, 14);
        put_text(13, 9, 12, "This JSet Figure is Totally Disconnected");
    }
    put_text(11, 9, 14, "                                              ");
}

void show_figure() {
    set_mode(default_mode);
    apply_palette();
    figure_origin = 0;
    run_figure_screen();
}

}  // namespace

void new_mset_figure() {
    // The scope lives until the function returns, including every early return on Esc, so the
    // paste hook covers all the field reads here.
    const PasteScope paste(paste_clipboard_into_figure);
    set_mset_defaults();
    show_screen(mset_instructions, "MSet Figure");
    if (read_mset_fields()) return;

    // Clears the instruction lines so that the scheme menu can use the same rows.
    entry_menu::blank_rows(12, 22);
    put_text(12, 9, 12, "Select Coloring Scheme:");
    const int scheme = entry_menu::read_scheme(14, 6, 21, 14, "Enter 1 to 6  >> ", 2);
    // A scheme of 0 means the choice was abandoned. fig keeps the values typed so far, but no
    // figure is shown.
    if (scheme == 0) return;
    fig.color = scheme;

    entry_menu::blank_rows(12, 21);
    // A nonzero result leaves without switching to the figure screen.
    if (entry_menu::choose_palette(12)) return;
    show_figure();
}

void new_jset_figure() {
    const PasteScope paste(paste_clipboard_into_figure);
    set_jset_defaults();
    show_screen(jset_instructions, "JSet Figure");
    if (read_jset_fields()) return;
    // Runs after maxiter and before minrecur, since it needs every earlier field.
    check_connectivity();
    if (read_int_field(11, "minrecur ", &fig.minrecur)) return;

    // Blanks the instructions together with any disconnection verdict on rows 13 and 14.
    entry_menu::blank_rows(13, 22);
    put_text(13, 9, 12, "Select Coloring Scheme:");
    const int scheme = entry_menu::read_scheme(15, 5, 21, 15, "Enter 1 to 5  >> ", 1);
    if (scheme == 0) return;
    fig.color = scheme;

    entry_menu::blank_rows(13, 22);
    if (entry_menu::choose_palette(13)) return;
    show_figure();
}
