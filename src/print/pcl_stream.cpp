// The PCL stream of a print job, from page geometry to the last byte.
#include "print/pcl_stream.h"

#include <algorithm>
#include <vector>

#include "platform/dos/file_names.h"
#include "platform/kit/graphics.h"

namespace {

constexpr char esc = 0x1B;
constexpr size_t longest_string = 100;  // characters sent of any one string

struct ModeResolutions {
    int mode, portrait_highest, landscape_highest;
};
// Smaller screens leave room on the page for bigger dots.
constexpr ModeResolutions resolution_table[] = {
    {18, 3, 4},    {0x101, 3, 4},  {0x102, 3, 3},
    {0x103, 3, 3}, {0x104, 2, 2},  {0x105, 2, 2},
};

std::string command(const char* text) { return std::string(1, esc) + text; }

}  // namespace

const char end_of_raster[] = "\x1B*rB";
const char job_end[] = "\x1B&l1T\x1B" "E";

int highest_resolution(int mode, int orientation) {
    for (const ModeResolutions& entry : resolution_table)
        if (entry.mode == mode)
            return orientation == landscape ? entry.landscape_highest : entry.portrait_highest;
    return 0;
}

int dots_per_inch(int resolution) {
    static const int dpi[] = {300, 150, 100, 75};
    return resolution >= 1 && resolution <= 4 ? dpi[resolution - 1] : 300;
}

// The page is 2400 dots wide; the picture is centred across it, 400 dots
// down in portrait and centred in 3180 dots down in landscape.
PageGeometry page_geometry(int orientation, int resolution, int maxx, int maxy) {
    if (orientation == landscape)
        return {(2400 - resolution * maxy) / 2, (3180 - resolution * maxx) / 2, (maxy + 1) / 8,
                maxx + 1};
    return {(2400 - resolution * maxx) / 2, 400, (maxx + 1) / 8, maxy + 1};
}

std::string job_header(const PageGeometry& page, int dpi, bool full_job) {
    std::string header;
    if (full_job) {
        header += command("E");
        header += command("*p") + std::to_string(page.x_dots) + "x" + std::to_string(page.y_dots) + "Y";
    }
    header += command("*t") + std::to_string(dpi) + "R";
    header += command("*r1A");
    return header;
}

std::string row_header(int row_bytes) { return command("*b") + std::to_string(row_bytes) + "W"; }

std::string page_footer(const char* figure_name) {
    return command("&a0C") + command("&a0R") + command("(s16.66H") +
           "TAVIX ver. 0.97    File:  " + file_names::on_one_line(figure_name);  // no escape from the line
}

void raster_row(int orientation, int k, const PageGeometry& page, uint8_t* bytes) {
    const int last_column = gfx::screen.width_px - 1;
    for (int j = 0; j < page.row_bytes; ++j) {
        uint8_t byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
            const int along = 8 * j + bit;  // the most significant bit comes first
            const int colour = orientation == landscape ? gfx::get_pixel(last_column - k, along)
                                                        : gfx::get_pixel(along, k);
            if (colour == black_colour) byte = static_cast<uint8_t>(byte | 0x80 >> bit);
        }
        bytes[j] = byte;
    }
}

namespace {

// A string goes out a character at a time, at most 100 of them.
void send_string(const PrintJob& job, const std::string& text) {
    const size_t count = std::min(text.size(), longest_string);
    for (size_t i = 0; i < count; ++i) job.put(static_cast<uint8_t>(text[i]));
}

// The marks show how far the print has come: both ends of the screen row,
// or of the screen column, whose bits were just sent.
void mark_progress(int orientation, int k) {
    const int maxx = gfx::screen.width_px - 1, maxy = gfx::screen.height_px - 1;
    if (orientation == landscape) {
        gfx::set_pixel(maxx - k, 0);
        gfx::set_pixel(maxx - k, maxy);
    } else {
        gfx::set_pixel(0, k);
        gfx::set_pixel(maxx, k);
    }
}

}  // namespace

void send_print_stream(const PrintJob& job) {
    const PageGeometry page = page_geometry(job.orientation, job.resolution,
                                            gfx::screen.width_px - 1, gfx::screen.height_px - 1);
    send_string(job, job_header(page, dots_per_inch(job.resolution), job.full_job));
    const std::string header = row_header(page.row_bytes);
    std::vector<uint8_t> bytes(static_cast<size_t>(page.row_bytes));
    for (int k = 0; k < page.raster_rows; ++k) {
        send_string(job, header);
        raster_row(job.orientation, k, page, bytes.data());
        for (uint8_t byte : bytes) job.put(byte);
        mark_progress(job.orientation, k);
    }
    send_string(job, end_of_raster);
    if (!job.full_job) return;
    send_string(job, page_footer(job.figure_name));
    send_string(job, job_end);
}
