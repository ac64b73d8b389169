// print_figure_file: from the list of figure files to the printed page, one
// figure after another until the user leaves.
#include "print/print.h"

#include <cstdio>
#include <memory>
#include <new>

#include "engine/figure/figure_state.h"
#include "files/figure_file.h"
#include "palette/palette.h"
#include "platform/dos/file_handle.h"
#include "platform/kit/graphics.h"
#include "print/print_steps.h"
#include "screen/screen.h"
#include "view/figure_info.h"
#include "view/file_chooser.h"
#include "view/stored_figure.h"

namespace {

constexpr int key_esc = 27;

// Any check other than unavailable_mode gets the "not a TAVIX figure file" text. Esc goes back to
// the main menu, and any other key or click goes back to the file list.
AfterFigure refuse_file(HeaderCheck check) {
    set_mode(-1);
    if (check == HeaderCheck::unavailable_mode)
        put_text(10, 7, 12, "Cannot Print This Figure File (requires unavailable graphics mode)");
    else
        put_text(10, 16, 12, "Cannot Print This File (Not a TAVIX figure file)");
    put_text(13, 13, 10, "Press Any Key to Continue or Esc to Return to the MENU");
    return read_key_or_click() == key_esc ? AfterFigure::main_menu : AfterFigure::file_list;
}

void report_no_memory() {
    set_mode(-1);
    gfx::clear_screen();
    put_text(13, 25, 12, "Unable to allocate buff memory");
    put_text(16, 22, 10, "Press Any Key to Return to the MENU");
    read_key_or_click();
}

// Shows the stored figure in its own mode; the block stays for the print.
size_t show_stored_figure(FileHandle& file, uint8_t* block) {
    // This uses fig, so state_from_header must already have filled it from this file's header.
    set_mode(fig.mode);
    apply_palette();
    // The returned count can be less than image_size on a short file. That count, not image_size,
    // is what put_image and the print receive.
    const size_t bytes = std::fread(block, 1, static_cast<size_t>(fig.image_size), file.get());
    file.reset();
    gfx::put_image(0, 0, block, bytes);
    return bytes;
}

// This is the per-file callback of offer_figure_files. The returned AfterFigure decides whether
// the list comes back for another figure or the main menu returns. fig.image_size is only valid
// after state_from_header.
AfterFigure print_chosen_file(const char* name) {
    set_mode(-1);
    put_text(10, 14, 14, "Reading file . . . . . Please stand by . . . . .");
    FileHandle file;
    const HeaderCheck check = open_stored_figure(name, file);
    if (check != HeaderCheck::ok) return refuse_file(check);
    state_from_header();
    show_figure_info(name, info_for_printing);
    if (read_key_or_click() == key_esc) return AfterFigure::main_menu;
    // With nothrow, a block too large for memory gives a null pointer instead of an exception, and
    // this is reported on the text screen.
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[static_cast<size_t>(fig.image_size)]);
    if (!block) {
        report_no_memory();
        return AfterFigure::main_menu;
    }
    int key = 0;
    if (!settle_stored_palette(key)) return AfterFigure::main_menu;
    // The block outlives the display because the menu replaces the figure with the text screen.
    // print_figure redraws it from these bytes before sending the raster.
    const size_t block_bytes = show_stored_figure(file, block.get());
    if (!prompt_over_figure()) return AfterFigure::main_menu;
    PrintChoices choices{};
    if (!ask_print_choices(fig.mode, name, choices)) return AfterFigure::main_menu;
    if (!print_figure(name, choices, block.get(), block_bytes)) return AfterFigure::main_menu;
    // Only a finished print brings the list back. Esc or a failure at any step returns to the main
    // menu.
    return AfterFigure::file_list;
}

}  // namespace

void print_figure_file() {
    offer_figure_files(choose_for_printing, print_chosen_file);
}
