// view_figure_files: the file list, the checks of the chosen file, its
// information screen, and the stored picture handed to the figure screen.
#include "view/viewer.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "engine/figure/figure_state.h"
#include "explore/figure_screen.h"
#include "explore/save.h"
#include "files/command_file.h"
#include "files/figure_file.h"
#include "palette/palette.h"
#include "platform/dos/file_handle.h"
#include "platform/dos/pointer.h"
#include "platform/host/keyboard.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "view/figure_info.h"
#include "view/file_chooser.h"
#include "view/stored_figure.h"

namespace {

constexpr int key_esc = 27;


// A refused file: the message, then Esc for the main menu, any other key
// for the list.
AfterFigure refuse_file(int column, const char* message) {
    set_mode(-1);
    put_text(10, column, 12, message);
    put_text(13, 13, 10, "Press Any Key to Continue or Esc to Return to the MENU");
    return read_key_or_click() == key_esc ? AfterFigure::main_menu : AfterFigure::file_list;
}

// The checks of the chosen file (signature, mode, a whole picture there);
// false with the next step when it is refused.
bool accept_file(const char* name, FileHandle& file, AfterFigure& next) {
    const HeaderCheck check = open_stored_figure(name, file);
    if (check == HeaderCheck::unavailable_mode)
        next = refuse_file(6, "Cannot Display This Figure File (requires unavailable graphics mode)");
    else if (check != HeaderCheck::ok)
        next = refuse_file(14, "Cannot Display This File (Not a TAVIX figure file)");
    return check == HeaderCheck::ok;
}

void report_no_memory() {
    set_mode(-1);
    gfx::clear_screen();
    put_text(13, 22, 12, "Unable to allocate buff memory");
    put_text(16, 12, 10, "Press Any Key to Return to the MENU");
    read_key_or_click();
}

// The stored picture in its own mode and palette. A file cut short since
// its check is drawn as far as its bytes go.
void draw_stored_picture(FILE* file, uint8_t* block) {
    set_mode(fig.mode);
    apply_palette();
    const size_t wanted = static_cast<size_t>(figure_header.image_size);
    const size_t got = std::fread(block, 1, wanted, file);
    gfx::put_image(0, 0, block, got);
}

// The information screen and its one read (an extended key gives 0 here);
// a click on its y or n presses it, a click elsewhere counts as a key.
int read_info_answer(const char* name) {
    pointer::Scope answers;
    show_figure_info(name, info_for_viewing);
    pointer::click_anywhere_is_a_key();
    return keyboard::read_raw();
}

// One chosen file from opening to the end of its figure screen.
AfterFigure view_file(const char* name) {
    set_mode(-1);
    put_text(10, 14, 14, "Reading file . . . . . Please stand by . . . . .");
    FileHandle file;
    AfterFigure next = AfterFigure::file_list;
    if (!accept_file(name, file, next)) return next;
    state_from_header();
    stored_runtime = fig.runtime;

    int answer = read_info_answer(name);
    if (answer == key_esc) return AfterFigure::main_menu;
    if (answer == 'c' || answer == 'C') write_command_file(name);

    std::unique_ptr<uint8_t[]> block(
        new (std::nothrow) uint8_t[static_cast<size_t>(figure_header.image_size)]);
    if (!block) {
        report_no_memory();
        return AfterFigure::main_menu;
    }
    if (!settle_stored_palette(answer)) return AfterFigure::main_menu;  // its key is the answer now
    draw_stored_picture(file.get(), block.get());
    file.reset();
    block.reset();

    figure_origin = (answer == 'y' || answer == 'Y') && fig.finished == 0 ? 1 : 2;
    run_figure_screen();
    return AfterFigure::file_list;
}

}  // namespace

void view_figure_files() {
    offer_figure_files(choose_for_viewing, view_file);
}
