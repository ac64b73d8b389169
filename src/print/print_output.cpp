// Sending the print job: the output file or LPT1, the figure drawn again
// and framed, and the stream with its progress marks. LPT1 gets the whole
// stream at once when it is complete: a spooler takes a job only whole.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/figure/figure_state.h"
#include "palette/palette.h"
#include "platform/dos/dosfs.h"
#include "platform/dos/file_names.h"
#include "platform/dos/pending_file.h"
#include "platform/dos/printer_port.h"
#include "platform/kit/graphics.h"
#include "print/pcl_stream.h"
#include "print/print_steps.h"
#include "screen/screen.h"

namespace {

constexpr int mark_colour = 12;

void report_output_failure(const std::string& file_name) {
    gfx::clear_screen();
    put_text(10, 25, 14, "Can't Open Output File: ");
    put_text(10, 49, 14, file_names::shown(file_name.c_str()).c_str());
    draw_frame();
    put_text(last_row, 20, 10, "  Press Any Key to Return to the MENU  ");
    read_key_or_click();
}

// A reason in at most `count` lines of at most `width` characters, broken
// at blanks where it can be.
std::vector<std::string> wrapped(const std::string& text, size_t width, size_t count) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size() && lines.size() < count) {
        size_t end = std::min(text.size(), start + width);
        if (end < text.size()) {
            const size_t blank = text.rfind(' ', end);
            if (blank != std::string::npos && blank > start) end = blank;
        }
        lines.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return lines;
}

// LPT1 did not take the page: what happened and why, over the text screen.
void report_not_printed(const std::string& reason) {
    set_mode(-1);
    gfx::clear_screen();
    draw_frame();
    put_text(10, 23, 12, "The page was not printed on LPT1:");
    const int width = last_col - 3;
    int row = 12;
    for (const std::string& line : wrapped(reason, static_cast<size_t>(width), 3))
        put_text(row++, (last_col + 1 - static_cast<int>(line.size())) / 2, 14, line.c_str());
    put_text(last_row, 25, 10, "  Press Any Key to Continue  ");
    read_key();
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
    const char* point = std::strchr(figure_name, '.');
    const size_t base = point ? static_cast<size_t>(point - figure_name) : std::strlen(figure_name);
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
    std::string lpt1_job;
    PrintJob job{choices.orientation, choices.resolution, full_job, figure_name,
                 [&file, &lpt1_job](uint8_t byte) {
                     if (file)
                         file->write(&byte, 1);
                     else
                         lpt1_job += static_cast<char>(byte);
                 }};
    send_print_stream(job);
    if (!file) {
        const printer::Delivery delivery = printer::send_to_lpt1(lpt1_job, figure_name);
        if (!delivery.handed_over) report_not_printed(delivery.reason);
        return true;
    }
    if (!file->commit()) {
        set_mode(-1);
        report_output_failure(file_name);
        return false;
    }
    return true;
}
