// show_figure_info: a stored figure's parameters, window, mode, colouring,
// palette and runtime, printed line after line at the text cursor.
#include "view/figure_info.h"

#include <cstddef>

#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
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

// A deep figure's exact values, one a line, with the digits its depth needs.
void show_exact(const char* label, ExactField field) {
    console::out("\t%s = %s\n", label, exact_display_text(field, 10, 60).c_str());
}

void show_deep_type_and_centre() {
    if (fig.type == 'J') {
        put_text(2, 44, 14, "Type: JSet Figure");
        console::out("\n\n");
        show_exact("c_real   ", ExactField::c_real);
        show_exact("c_imag   ", ExactField::c_imag);
    } else {
        put_text(2, 44, 14, "Type: MSet Figure");
        console::out("\n\n");
    }
    show_exact("x_center ", ExactField::x_center);
    show_exact("y_center ", ExactField::y_center);
}

void show_type_and_centre() {
    if (window_is_deep()) {
        show_deep_type_and_centre();
    } else if (fig.type == 'M') {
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
    console::out("\tColor Scheme:\n");
    console::out("\t   %s\n", table_text(scheme_names, fig.color));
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
        put_text(last_row - 6, 16, 12, "This file is an unfinished figure.");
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
    show_type_and_centre();
    show_parameters_and_window();
    show_mode_colouring_and_runtime();
    show_closing_lines(kind);
}
