// Sending the print job: the output file or LPT1, the figure drawn again
// and framed, and the stream with its progress marks.
#include <cstring>
#include <memory>

#include "engine/figure_state.h"
#include "palette/palette.h"
#include "platform/bios.h"
#include "platform/dosfs.h"
#include "platform/graphics.h"
#include "platform/pending_file.h"
#include "print/pcl_stream.h"
#include "print/print_steps.h"
#include "screen/screen.h"

namespace {

constexpr int mark_colour = 12;

void report_output_failure(const std::string& file_name) {
    gfx::clear_screen();
    put_text(10, 25, 14, "Can't Open Output File: ");
    put_text(10, 49, 14, file_name.c_str());
    draw_frame();
    put_text(last_row, 20, 10, "  Press Any Key to Return to the MENU  ");
    read_key_or_click();
}

// The figure as it was shown, with a black frame around a full job's page.
void draw_figure_to_print(bool full_job, const uint8_t* block, size_t block_bytes) {
    set_mode(fig.mode);
    apply_palette();
    gfx::put_image(0, 0, block, block_bytes);
    gfx::set_color(black_colour);
    if (full_job)
        gfx::rectangle(gfx::Fill::border, 0, 0, static_cast<gfx::coord>(fig.maxx),
                       static_cast<gfx::coord>(fig.maxy));
    gfx::set_color(mark_colour);
}

}  // namespace

std::string output_file_name(const char* figure_name, int output) {
    if (output == output_lpt1) return std::string();
    const size_t length = strnlen(figure_name, 12);
    const void* point = std::memchr(figure_name, '.', length);
    const size_t base = point ? static_cast<size_t>(static_cast<const char*>(point) - figure_name) : length;
    return std::string(figure_name, base) + (output == output_pcl_file ? ".PCL" : ".HP");
}

bool print_figure(const char* figure_name, const PrintChoices& choices, const uint8_t* block,
                  size_t block_bytes) {
    const std::string file_name = output_file_name(figure_name, choices.output);
    std::unique_ptr<PendingFile> file;
    if (choices.output != output_lpt1) {
        if (dosfs::is_plain_name(file_name.c_str()))
            file = std::make_unique<PendingFile>(file_name.c_str());
        if (!file || !file->is_open()) {
            report_output_failure(file_name);
            return false;
        }
    }
    const bool full_job = choices.output != output_hp_file;
    draw_figure_to_print(full_job, block, block_bytes);
    PrintJob job{choices.orientation, choices.resolution, full_job, figure_name,
                 [&file](uint8_t byte) {
                     if (file)
                         file->write(&byte, 1);
                     else
                         bios::printer_put(byte);
                 }};
    send_print_stream(job);
    if (file && !file->commit()) {
        set_mode(-1);
        report_output_failure(file_name);
        return false;
    }
    return true;
}
