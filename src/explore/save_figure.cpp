// save_figure: the current screen and figure state into a figure file.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/figure/figure_state.h"
#include "explore/figure_screen.h"
#include "explore/save.h"
#include "files/figure_extension.h"
#include "files/figure_file.h"
#include "platform/dos/dosfs.h"
#include "platform/dos/pending_file.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

double stored_runtime = 0.0;

namespace {

// The smallest free "TMP_n.BMP", n from 0 to 999, into the buffer; false
// when every one of them exists.
bool choose_substitute_name(char* buffer) {
    for (int n = 0; n <= 999; ++n) {
        std::snprintf(buffer, 13, "TMP_%d.BMP", n);
        if (!dosfs::file_exists(buffer)) return true;
    }
    return false;
}

void report_no_memory() {
    set_mode(-1);
    gfx::clear_screen();
    put_text(13, 22, 12, "Unable to allocate buff memory");
    put_text(16, 12, 10, "Press Any Key to Return to the MENU");
    read_key_or_click();
}

// The header as the file records it: a figure that continues a stored one
// keeps that figure's mode and adds its computing time.
void prepare_header() {
    header_from_state();
    if (figure_origin == 1) {
        figure_header.runtime = stored_runtime + figure_header.runtime;
        figure_header.mode = fig.mode;
    }
}

// Header, block and (for a deep figure) the exact window in one file; a
// write that fails part-way leaves nothing under the name.
bool write_figure_file(const char* name, const uint8_t* block, size_t block_bytes) {
    uint8_t header[figure_header_bytes];
    header_to_bytes(figure_header, header);
    const std::string extension = figure_extension_bytes();
    PendingFile file(name);
    return file.is_open() && file.write(header, sizeof header) && file.write(block, block_bytes) &&
           file.write(extension.data(), extension.size()) && file.commit();
}

}  // namespace

// The buffer holds a base name of at most 8 characters and room for 24.
int save_figure(char* buffer) {
    std::strcat(buffer, ".BMP");
    int result = 1;
    if (dosfs::file_exists(buffer)) {
        if (!choose_substitute_name(buffer)) return -1;
        result = 2;
    }
    const long block_bytes = gfx::image_size(0, 0, static_cast<gfx::coord>(fig.maxx),
                                             static_cast<gfx::coord>(fig.maxy));
    fig.image_size = static_cast<int>(block_bytes);
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[static_cast<size_t>(block_bytes)]);
    if (!block) {
        report_no_memory();
        return -1;
    }
    gfx::get_image(0, 0, static_cast<gfx::coord>(fig.maxx), static_cast<gfx::coord>(fig.maxy),
                   block.get());
    prepare_header();
    if (!write_figure_file(buffer, block.get(), static_cast<size_t>(block_bytes))) return -1;
    stored_runtime = 0.0;
    fig.runtime = 0.0;
    return result;
}
