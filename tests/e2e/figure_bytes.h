// Reading figure files that a run left behind: header fields and pixels.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "files/figure_file.h"

inline FigureHeader header_of(const std::string& file_bytes) {
    FigureHeader header{};
    if (file_bytes.size() >= figure_header_bytes)
        header_from_bytes(reinterpret_cast<const uint8_t*>(file_bytes.data()), header);
    return header;
}

// The colour index of pixel (x, y) in a whole-screen figure file.
inline int figure_pixel(const std::string& file_bytes, int x, int y) {
    const auto* block = reinterpret_cast<const uint8_t*>(file_bytes.data()) + figure_header_bytes;
    const int width = block[0] | block[1] << 8;
    const int bits = block[4] | block[5] << 8;
    const uint8_t* rows = block + 6;
    if (bits == 8) return rows[static_cast<size_t>(y) * width + x];
    const int plane_bytes = (width + 7) / 8;
    const uint8_t* row = rows + static_cast<size_t>(y) * 4 * plane_bytes;
    int value = 0;
    for (int plane = 3; plane >= 0; --plane) {
        const uint8_t byte = row[(3 - plane) * plane_bytes + x / 8];
        value |= (byte >> (7 - x % 8) & 1) << plane;
    }
    return value;
}

// Whether every pixel has been computed (none left at colour 0).
inline bool every_pixel_painted(const std::string& file_bytes, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (figure_pixel(file_bytes, x, y) == 0) return false;
    return true;
}
