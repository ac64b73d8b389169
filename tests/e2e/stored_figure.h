// Figure files written straight into a test's directory: a header of chosen
// fields and a mode-18 picture of one colour with chosen rows left at 0.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "files/figure_file.h"
#include "support/run_tavix.h"

namespace stored_figure {

constexpr int width_px = 640, height_px = 480;
constexpr int plane_bytes = width_px / 8;

// The default MSet window at a few iterations: quick to finish.
inline FigureHeader mset_header() {
    FigureHeader h{};
    std::memcpy(h.signature, figure_signature, sizeof h.signature);
    h.type = 'M';
    h.mode = 18;
    h.finished = 1;
    h.maxx = width_px - 1, h.maxy = height_px - 1;
    h.color = 1, h.pal = 1, h.connected = 0;
    h.maxiter = 40, h.maxperiod = 20, h.minrecur = 2;
    h.x_center = -0.75, h.y_center = 0.0, h.height = 2.5, h.thickness = 0.25;
    h.dx = h.dy = h.height / (height_px - 1);
    h.xmin = -2.4166666667, h.xmax = 0.9166666667, h.ymin = -1.25, h.ymax = 1.25;
    h.runtime = 12.5;
    h.image_size = 153606;
    return h;
}

// Rows [first_zero_row, height_px) stay 0; the others have `colour`.
inline std::string file_bytes(const FigureHeader& header, int colour, int first_zero_row = height_px) {
    uint8_t bytes[figure_header_bytes];
    header_to_bytes(header, bytes);
    std::string file(reinterpret_cast<const char*>(bytes), sizeof bytes);
    const char block_start[6] = {'\x80', '\x02', '\xE0', '\x01', '\x04', '\x00'};  // 640, 480, 4
    file.append(block_start, sizeof block_start);
    for (int row = 0; row < height_px; ++row)
        for (int plane = 3; plane >= 0; --plane) {
            const bool lit = row < first_zero_row && (colour >> plane & 1);
            file.append(plane_bytes, lit ? '\xFF' : '\0');
        }
    return file;
}

}  // namespace stored_figure
