// Review of a derived figure's parameters before it is computed: the list,
// one key to accept all, or an edit screen going through them one by one.
// There is no way back: the figure is computed afterwards in any case.
#include "explore/review.h"

#include <string>

#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
#include "engine/points/period.h"
#include "explore/figure_paste.h"
#include "explore/short_real.h"
#include "explore/window_values.h"
#include "platform/host/keyboard.h"
#include "platform/kit/graphics.h"
#include "screen/input_fields.h"
#include "screen/screen.h"

int jset_from_point = 0;

namespace {

void show_value(int row, const char* label, const std::string& value) {
    put_text(row, 14, 14, label);
    put_text(row, 26, 15, value.c_str());
}

void show_real(int row, const char* label, double value, int digits) {
    show_value(row, label, short_real(value, digits));
}

// Over a deep window c is shown with the digits that tell the window's
// neighbouring pixels apart, as many as fit on the row (Enter in its field
// keeps the exact value).
void show_exact(int row, const char* label, ExactField field, int digits) {
    if (!window_is_deep()) {
        show_real(row, label, field_double(field), digits);
        return;
    }
    show_value(row, label, exact_display_text(field, digits, 42));  // columns 26 to 75
}

void show_int(int row, const char* label, int value) {
    show_value(row, label, std::to_string(value));
}

void start_screen(const char* title) {
    gfx::clear_screen();
    draw_frame();
    put_text(2, 34, 12, title);
}

// The question under the list; true when the user wants to edit.
bool wants_to_edit() {
    put_text(15, 14, 14, "Do you wish to Edit these parameters?");
    put_text(17, 14, 14, "Press Enter to Accept All, Any Other Key to Edit >> ");
    int code = keyboard::read_raw();
    if (code == 0) code = keyboard::read_raw();
    return code != 13 && code != 27;
}

void start_edit_screen(const char* title) {
    start_screen(title);
    put_text(20, 20, 10, "Press Enter to Accept the Current Value");
}

// A JSet started from a point of an MSet figure gets the window of the whole
// JSet and enough iterations for the detail near the MSet boundary.
void reset_point_jset() {
    fig.x_center = 0.0;
    fig.y_center = 0.0;
    fig.height = 3.0;
    fig.thickness = 0.15;
    fig.maxiter = 500;
    fig.minrecur = 1;
    jset_from_point = 0;
}

}  // namespace

void review_mset_parameters() {
    const PasteScope paste(paste_clipboard_into_figure);
    start_screen("MSet Figure");
    put_text(4, 14, 14, "The currently selected parameters are:");
    show_value(6, "x_center  = ", centre_text(ExactField::x_center, 12));
    show_value(7, "y_center  = ", centre_text(ExactField::y_center, 12));
    show_value(8, "height    = ", height_text(12));
    show_real(9, "thickness = ", fig.thickness, 7);
    show_int(10, "maxiter   = ", fig.maxiter);
    show_int(11, "maxperiod = ", fig.maxperiod);
    show_int(12, "minrecur  = ", fig.minrecur);
    if (!wants_to_edit()) return;

    start_edit_screen("MSet Figure");
    (void)(read_exact_field(4, "NEW x_center ", ExactField::x_center) ||
           read_exact_field(5, "NEW y_center ", ExactField::y_center) ||
           read_exact_field(6, "NEW height   ", ExactField::height) ||
           read_long_real_field(7, "NEW thickness", &fig.thickness) ||
           read_int_field(8, "NEW maxiter  ", &fig.maxiter) ||
           read_int_field(9, "NEW maxperiod", &fig.maxperiod) ||
           read_int_field(10, "NEW minrecur ", &fig.minrecur));
}

void review_jset_parameters() {
    const PasteScope paste(paste_clipboard_into_figure);
    start_screen("JSet Figure");
    if (jset_from_point == 1) reset_point_jset();
    put_text(4, 14, 14, "The currently selected parameters are:");
    show_exact(6, "c_real    = ", ExactField::c_real, 12);
    show_exact(7, "c_imag    = ", ExactField::c_imag, 12);
    show_value(8, "x_center  = ", centre_text(ExactField::x_center, 7));
    show_value(9, "y_center  = ", centre_text(ExactField::y_center, 7));
    show_value(10, "height    = ", height_text(7));
    show_real(11, "thickness = ", fig.thickness, 7);
    show_int(12, "maxiter   = ", fig.maxiter);
    if (!wants_to_edit()) return;

    start_edit_screen("JSet Figure");
    if (read_exact_field(4, "NEW c_real   ", ExactField::c_real) ||
        read_exact_field(5, "NEW c_imag   ", ExactField::c_imag) ||
        read_exact_field(6, "NEW x_center ", ExactField::x_center) ||
        read_exact_field(7, "NEW y_center ", ExactField::y_center) ||
        read_exact_field(8, "NEW height   ", ExactField::height) ||
        read_long_real_field(9, "NEW thickness", &fig.thickness) ||
        read_int_field(10, "NEW maxiter  ", &fig.maxiter))
        return;
    set_provisional_dx();
    prepare_figure_constants();
    fig.connected = find_c_period(0.0, 0.0);
    if (fig.connected < 1) put_text(13, 14, 12, "This JSet Figure is Totally Disconnected");
    read_int_field(11, "NEW minrecur ", &fig.minrecur);
}
