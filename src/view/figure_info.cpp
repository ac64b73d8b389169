// show_figure_info: a stored figure's parameters, window, mode, colouring,
// palette and runtime, printed line after line at the text cursor.
#include "view/figure_info.h"

#include <cstddef>
#include <cstring>

#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
#include "engine/numbers/screen_decimal.h"
#include "explore/parameter_entry.h"
#include "palette/palette.h"
#include "platform/dos/file_names.h"
#include "platform/host/console.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

namespace {

// An entry of a 1-based table; a number from a file outside the table
// shows no text rather than whatever lies beyond it.
template <size_t size>
const char* table_text(const char* const (&table)[size], int number) {
    return number >= 1 && static_cast<size_t>(number) <= size ? table[number - 1] : "";
}

// A deep figure's values need rows of their own: the centre, c and the
// window's edges one a row, with the digits that tell neighbouring pixels
// apart as far as they fit inside the frame (the frame's column is
// last_col); height and width in exponent form. The rows start right under
// the file's name and the colouring scheme shares its label's row, so that
// even a JSet's rows end above the closing lines.
void show_deep_value(const char* label, const BigReal& value) {
    const size_t columns = static_cast<size_t>(last_col - 8) - std::strlen(label);
    console::out("\t%s%s\n", label, window_value_text(value, columns).c_str());
}

void show_deep_field(const char* label, ExactField field) {
    BigReal value(exact_window_bits);
    exact_field_value(field, value);
    show_deep_value(label, value);
}

void show_deep_values() {
    put_text(2, 44, 14, fig.type == 'J' ? "Type: JSet Figure" : "Type: MSet Figure");
    console::out("\n");
    if (fig.type == 'J') {
        show_deep_field("c_real    = ", ExactField::c_real);
        show_deep_field("c_imag    = ", ExactField::c_imag);
    }
    show_deep_field("x_center  = ", ExactField::x_center);
    show_deep_field("y_center  = ", ExactField::y_center);
    const WindowEdges window = exact_window_edges();
    BigReal height(exact_window_bits);
    exact_field_value(ExactField::height, height);
    console::out("\theight    = %-18s      width    = %s\n", screen_decimal(height, 10, 18).c_str(),
                 screen_decimal(window.width, 10, 18).c_str());
    console::out("\tthickness = %-18.10g      maxiter  = %-d\n", fig.thickness, fig.maxiter);
    console::out("\tmaxperiod = %-18d      minrecur = %-d\n", fig.maxperiod, fig.minrecur);
    show_deep_value("Window: xmin = ", window.xmin);
    show_deep_value("        xmax = ", window.xmax);
    show_deep_value("        ymin = ", window.ymin);
    show_deep_value("        ymax = ", window.ymax);
}

void show_type_and_centre() {
    if (fig.type == 'M') {
        put_text(2, 44, 14, "Type: MSet Figure");
        console::out("\n\n\tx_center  = %-18.10g      y_center = %-12.10g\n", fig.x_center,
                     fig.y_center);
    } else if (fig.type == 'J') {
        put_text(2, 44, 14, "Type: JSet Figure");
        console::out("\n\n\tc_real    = %-18.10g      c_imag   = %-12.10g\n", fig.c_real,
                     fig.c_imag);
        console::out("\tx_center  = %-18.10g      y_center = %-12.10g\n", fig.x_center,
                     fig.y_center);
    }
}

void show_parameters_and_window() {
    console::out("\theight    = %-18.10g      width    = %-12.10g\n", fig.height,
                 fig.xmax - fig.xmin);
    console::out("\tthickness = %-18.10g      maxiter  = %-d\n", fig.thickness, fig.maxiter);
    console::out("\tmaxperiod = %-18d      minrecur = %-d\n", fig.maxperiod, fig.minrecur);
    console::out("\tWindow: xmin = %-18.10g   xmax = %-12.10g\n", fig.xmin, fig.xmax);
    console::out("\t\tymin = %-18.10g   ymax = %-12.10g\n", fig.ymin, fig.ymax);
}

void show_mode_colouring_and_runtime() {
    if (fig.type == 'J') {
        if (fig.connected < 1)
            console::out("\tTotally disconnected JSet Figure\n");
        else
            console::out("\tConnected JSet Figure (%d)\n", fig.connected);
    }
    console::out("\tGraphics Mode: %s\n", table_text(mode_names, mode_index(fig.mode) + 1));
    if (window_is_deep())
        console::out("\tColor Scheme: %s\n", table_text(scheme_names, fig.color));
    else
        console::out("\tColor Scheme:\n\t   %s\n", table_text(scheme_names, fig.color));
    console::out("\tPalette: %s ", table_text(palette_names, fig.pal));
    if (fig.pal == 3)
        console::out("%s\n", file_names::shown(fig.map).c_str());
    else
        console::out("\n");
    if (fig.runtime < 60.0)
        console::out("\tRuntime: %6.3f seconds\n", fig.runtime);
    else
        console::out("\tRuntime: %6.3f minutes\n", fig.runtime / 60.0);
    console::flush_out();
}

// The lines that say what the next key does; the finish question comes
// last, so the cursor waits after its ">> ".
void show_closing_lines(int kind) {
    draw_frame();
    put_text(last_row, 25, 10, " Press ESC to Return to MENU ");
    if (fig.finished == 0) {
        // A deep figure's rows reach one row further down.
        put_text(last_row - (window_is_deep() ? 5 : 6), 16, 12, "This file is an unfinished figure.");
        if (kind == info_for_viewing) {
            put_text(last_row - 2, 18, 14, "Press any other key to just view the figure");
            put_choices(last_row - 4, 16, 14, "Would you like to finish it now? (y||n) >> ");
        } else {
            put_text(last_row - 2, 22, 14, " Press any key to continue to print ");
        }
    } else if (kind == info_for_viewing) {
        put_text(last_row - 2, 23, 14, " Press any key to view the figure ");
    } else {
        put_text(last_row - 2, 22, 14, " Press any key to continue to print ");
    }
}

}  // namespace

void show_figure_info(const char* name, int kind) {
    gfx::clear_screen();
    put_text(2, 8, 14, "File: ");
    console::out("%s", file_names::shown(name).c_str());
    console::flush_out();
    if (window_is_deep()) {
        show_deep_values();
    } else {
        show_type_and_centre();
        show_parameters_and_window();
    }
    show_mode_colouring_and_runtime();
    show_closing_lines(kind);
}
