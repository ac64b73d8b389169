/*
 * Opens a stored figure by reading its header into the shared figure_header, then checking that
 * the header fits its mode and that the file's length covers the header plus image_size, and only
 * then reading the extension. On any failure the handle is emptied. offer_figure_files runs the
 * chooser over one list of .BMP names, handing each pick to a callback until Esc or the callback
 * asks for the main menu. settle_stored_palette deals with a pal 3 figure whose palette file will
 * not load.
 */
#include "view/stored_figure.h"

#include <cstdio>

#include "engine/figure/figure_state.h"
#include "files/figure_extension.h"
#include "palette/palette.h"
#include "platform/dos/dosfs.h"
#include "platform/dos/file_names.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "view/file_chooser.h"

namespace {

constexpr int key_enter = 13;

// The header's fit to its mode is checked first, so a bad header never seeks. ftell at the end
// gives the length. With the 177-byte header shown in the tests and a mode-18 image_size of
// 153606, the file needs at least 153783 bytes. The seek back runs before that comparison, so the
// file is left at the image block.
bool holds_whole_block(std::FILE* file) {
    if (!header_fits_mode(figure_header) || std::fseek(file, 0, SEEK_END) != 0) return false;
    const long length = std::ftell(file);
    return std::fseek(file, static_cast<long>(figure_header_bytes), SEEK_SET) == 0 &&
           length >= static_cast<long>(figure_header_bytes) + figure_header.image_size;
}

}  // namespace

HeaderCheck open_stored_figure(const char* name, FileHandle& file) {
    file.reset(dosfs::open_file(name, "rb"));  // a listed directory or pipe opens as nothing
    // An empty handle skips the header read and counts as not a figure file.
    HeaderCheck check = file ? read_figure_header(file.get()) : HeaderCheck::not_a_figure_file;
    if (check == HeaderCheck::ok && !holds_whole_block(file.get())) check = HeaderCheck::not_a_figure_file;
    // The extension is read only after both checks have passed.
    if (check == HeaderCheck::ok) read_figure_extension(file.get());
    // Every result but ok leaves the caller's handle empty, so no failed file stays open.
    if (check != HeaderCheck::ok) file.reset();
    return check;
}

void offer_figure_files(int kind, AfterFigure (*use)(const char* name)) {
    FileName names[max_listed_files];
    // The names are read once; each pass of the loop below offers the same list again.
    const int count = list_files(names, max_listed_files, "*.BMP");
    if (count == 0) {
        set_mode(-1);
        put_text(10, 15, 14, "There are no .BMP files in your current directory.");
        draw_frame();
        put_text(13, 22, 10, "Press Any Key to Return to the MENU");
        read_key_or_click();
        return;
    }
    for (;;) {
        // The chooser gives -1 for Esc or 0, and after Esc it has not cleared the screen, so it is
        // reset here.
        const int chosen = choose_file(names, count, kind);
        if (chosen < 0) {
            set_mode(-1);
            return;
        }
        // file_list repeats the loop and shows the chooser again.
        if (use(names[chosen]) == AfterFigure::main_menu) return;
    }
}

bool settle_stored_palette(int& key) {
    // No prompt is shown when the figure has no palette file or its load returns 0, and key keeps
    // the caller's value.
    if (fig.pal != 3 || load_palette_file(fig.map) == 0) return true;
    gfx::clear_screen();
    draw_frame();
    put_text(10, 19, 12, "Unable to read palette file: ");
    put_text(10, 48, 14, file_names::shown(fig.map).c_str());
    put_text(13, 18, 14, "Press Enter to use Default VGA/SVGA Palette");
    put_text(16, 21, 10, "Or Press Any Key to Return to the MENU");
    key = read_key_or_click();
    if (key != key_enter) return false;
    // Falling back to pal 2 leaves the figure on the display's palette.
    fig.pal = 2;
    return true;
}
