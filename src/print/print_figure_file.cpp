// print_figure_file: from the list of figure files to the printed page, one
// figure after another until the user leaves.
#include "print/print.h"

#include <cstdio>
#include <memory>
#include <new>

#include "engine/figure_state.h"
#include "files/figure_file.h"
#include "files/figure_info.h"
#include "files/file_chooser.h"
#include "files/file_handle.h"
#include "palette/palette.h"
#include "platform/graphics.h"
#include "print/print_steps.h"
#include "shell/screen.h"

namespace {

constexpr int key_esc = 27;
constexpr int key_enter = 13;
enum class Next { list_again, main_menu };

void report_no_files() {
    set_mode(-1);
    put_text(10, 15, 14, "There are no .BMP files in your current directory.");
    draw_frame();
    put_text(13, 22, 10, "Press Any Key to Return to the MENU");
    read_key();
}

Next refuse_file(HeaderCheck check) {
    set_mode(-1);
    if (check == HeaderCheck::unavailable_mode)
        put_text(10, 7, 12, "Cannot Print This Figure File (requires unavailable graphics mode)");
    else
        put_text(10, 16, 12, "Cannot Print This File (Not a TAVIX figure file)");
    put_text(13, 13, 10, "Press Any Key to Continue or Esc to Return to the MENU");
    return read_key() == key_esc ? Next::main_menu : Next::list_again;
}

// The header must describe a whole screen of its mode and the file must hold
// all of that block, so that nothing is drawn from bytes that are not there.
bool block_is_complete(FILE* file) {
    if (!header_fits_mode(figure_header) || std::fseek(file, 0, SEEK_END) != 0) return false;
    const long length = std::ftell(file);
    const bool complete = length >= static_cast<long>(figure_header_bytes) + figure_header.image_size;
    return std::fseek(file, static_cast<long>(figure_header_bytes), SEEK_SET) == 0 && complete;
}

HeaderCheck open_figure_file(const char* name, FileHandle& file) {
    file.reset(std::fopen(name, "rb"));
    if (!file) return HeaderCheck::not_a_figure_file;
    HeaderCheck check = read_figure_header(file.get());
    if (check == HeaderCheck::ok && !block_is_complete(file.get()))
        check = HeaderCheck::not_a_figure_file;
    if (check != HeaderCheck::ok) file.reset();
    return check;
}

void report_no_memory() {
    set_mode(-1);
    gfx::clear_screen();
    put_text(13, 25, 12, "Unable to allocate buff memory");
    put_text(16, 22, 10, "Press Any Key to Return to the MENU");
    read_key();
}

// A user palette that cannot be read: Enter shows the figure with the
// display's palette instead, any other key gives up.
bool settle_palette() {
    if (fig.pal != 3 || load_palette_file(fig.map) == 0) return true;
    gfx::clear_screen();
    draw_frame();
    put_text(10, 19, 12, "Unable to read palette file: ");
    put_text(10, 48, 14, fig.map);
    put_text(13, 18, 14, "Press Enter to use Default VGA/SVGA Palette");
    put_text(16, 21, 10, "Or Press Any Key to Return to the MENU");
    if (read_key() != key_enter) return false;
    fig.pal = 2;
    return true;
}

// Shows the stored figure in its own mode; the block stays for the print.
size_t show_stored_figure(FileHandle& file, uint8_t* block) {
    set_mode(fig.mode);
    apply_palette();
    const size_t bytes = std::fread(block, 1, static_cast<size_t>(fig.image_size), file.get());
    file.reset();
    gfx::put_image(0, 0, block, bytes);
    return bytes;
}

Next print_chosen_file(const char* name) {
    set_mode(-1);
    put_text(10, 14, 14, "Reading file . . . . . Please stand by . . . . .");
    FileHandle file;
    const HeaderCheck check = open_figure_file(name, file);
    if (check != HeaderCheck::ok) return refuse_file(check);
    state_from_header();
    show_figure_info(name, info_for_printing);
    if (read_key() == key_esc) return Next::main_menu;
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[static_cast<size_t>(fig.image_size)]);
    if (!block) {
        report_no_memory();
        return Next::main_menu;
    }
    if (!settle_palette()) return Next::main_menu;
    const size_t block_bytes = show_stored_figure(file, block.get());
    if (!prompt_over_figure()) return Next::main_menu;
    PrintChoices choices{};
    if (!ask_print_choices(fig.mode, name, choices)) return Next::main_menu;
    if (!print_figure(name, choices, block.get(), block_bytes)) return Next::main_menu;
    return Next::list_again;
}

}  // namespace

void print_figure_file() {
    FileName names[max_listed_files];
    const int count = list_files(names, max_listed_files, "*.BMP");
    if (count == 0) {
        report_no_files();
        return;
    }
    for (;;) {
        const int chosen = choose_file(names, count, choose_for_printing);
        if (chosen < 0) {
            set_mode(-1);
            return;
        }
        if (print_chosen_file(names[chosen]) == Next::main_menu) return;
    }
}
