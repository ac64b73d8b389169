// Image blocks: a 6-byte head (width, height, bits per pixel as
// little-endian 16-bit words) and the rows, top row first.
//   16-colour modes: each row is four plane rows, planes 3, 2, 1, 0, of
//   ceil(width / 8) bytes; plane k holds bit k of each pixel's colour, the
//   leftmost pixel in bit 7 of the first byte.
//   256-colour modes: a byte per pixel, left to right.
// The same layout serves whole screens (the figure files) and any rectangle.
// Pixels of the rectangle that are off screen read as 0; drawing clips.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/kit/graphics.h"
#include "platform/kit/kit_state.h"

namespace gfx {

namespace {

constexpr size_t head_bytes = 6;
constexpr long max_side = 0xFFFF;  // the head stores sides in 16 bits

struct Extent {
    int left, top;
    long width, height;
};

Extent extent_of(coord x1, coord y1, coord x2, coord y2) {
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    const long width = std::min<long>(std::max(x1, x2) - left + 1, max_side);
    const long height = std::min<long>(std::max(y1, y2) - top + 1, max_side);
    return {left, top, width, height};
}

bool planar() { return kit.bits_per_pixel == 4; }

size_t row_bytes(long width) {
    return planar() ? 4 * static_cast<size_t>((width + 7) / 8) : static_cast<size_t>(width);
}

void put_word(uint8_t* at, long value) {
    at[0] = static_cast<uint8_t>(value & 0xFF);
    at[1] = static_cast<uint8_t>(value >> 8 & 0xFF);
}

long get_word(const uint8_t* at) { return at[0] | at[1] << 8; }

// The colour indices of a row of the rectangle: 0 where it is off screen.
void read_indices(int left, int y, long width, uint8_t* indices) {
    std::fill(indices, indices + width, uint8_t{0});
    if (y < 0 || y >= screen.height_px) return;
    const long first = std::max<long>(0, -left), last = std::min<long>(width, screen.width_px - left);
    if (first < last)
        std::copy(screen.pixels + static_cast<size_t>(y) * screen.width_px + left + first,
                  screen.pixels + static_cast<size_t>(y) * screen.width_px + left + last, indices + first);
}

// Draws the on-screen part of a row of indices, kept to the mode's colours.
void write_indices(int left, int y, long width, const uint8_t* indices) {
    const long first = std::max<long>(0, -left), last = std::min<long>(width, screen.width_px - left);
    uint8_t* row = screen.pixels + static_cast<size_t>(y) * screen.width_px;
    const auto mask = static_cast<uint8_t>(screen.colour_mask);
    for (long i = first; i < last; ++i) row[left + i] = indices[i] & mask;
}

void pack_planes(const uint8_t* indices, long width, uint8_t* row) {
    const size_t plane_bytes = row_bytes(width) / 4;
    for (size_t byte = 0; byte < plane_bytes; ++byte) {
        uint8_t planes[4] = {0, 0, 0, 0};
        for (long i = static_cast<long>(byte) * 8; i < std::min<long>(width, static_cast<long>(byte) * 8 + 8); ++i) {
            const auto bit = static_cast<uint8_t>(0x80 >> (i & 7));
            for (int plane = 0; plane < 4; ++plane)
                if (indices[i] >> plane & 1) planes[plane] |= bit;
        }
        for (int plane = 0; plane < 4; ++plane) row[(3 - plane) * plane_bytes + byte] = planes[plane];
    }
}

void unpack_planes(const uint8_t* row, long width, uint8_t* indices) {
    const size_t plane_bytes = row_bytes(width) / 4;
    for (long i = 0; i < width; ++i) {
        const auto byte = static_cast<size_t>(i / 8);
        const int bit = 7 - static_cast<int>(i & 7);
        indices[i] = static_cast<uint8_t>((row[byte] >> bit & 1) << 3 | (row[plane_bytes + byte] >> bit & 1) << 2 |
                                          (row[2 * plane_bytes + byte] >> bit & 1) << 1 |
                                          (row[3 * plane_bytes + byte] >> bit & 1));
    }
}

}  // namespace

long image_size(coord x1, coord y1, coord x2, coord y2) {
    const Extent e = extent_of(x1, y1, x2, y2);
    return static_cast<long>(head_bytes + static_cast<size_t>(e.height) * row_bytes(e.width));
}

void get_image(coord x1, coord y1, coord x2, coord y2, uint8_t* block) {
    if (!block) return;
    const Extent e = extent_of(x1, y1, x2, y2);
    put_word(block, e.width);
    put_word(block + 2, e.height);
    put_word(block + 4, kit.bits_per_pixel);
    const size_t stride = row_bytes(e.width);
    std::vector<uint8_t> indices(static_cast<size_t>(e.width));
    for (long r = 0; r < e.height; ++r) {
        uint8_t* row = block + head_bytes + static_cast<size_t>(r) * stride;
        read_indices(e.left, e.top + static_cast<int>(r), e.width, planar() ? indices.data() : row);
        if (planar()) pack_planes(indices.data(), e.width, row);
    }
}

void put_image(coord x, coord y, const uint8_t* block, size_t block_bytes) {
    if (!block || block_bytes < head_bytes || !screen.pixels) return;
    const long width = get_word(block), height = get_word(block + 2);
    const size_t stride = row_bytes(width);
    if (stride == 0) return;
    const long whole_rows = std::min<long>(height, static_cast<long>((block_bytes - head_bytes) / stride));
    std::vector<uint8_t> indices(static_cast<size_t>(width));
    for (long r = 0; r < whole_rows; ++r) {
        const int row_y = y + static_cast<int>(r);
        if (row_y < 0 || row_y >= screen.height_px) continue;
        const uint8_t* row = block + head_bytes + static_cast<size_t>(r) * stride;
        if (planar()) unpack_planes(row, width, indices.data());
        write_indices(x, row_y, width, planar() ? indices.data() : row);
    }
}

}  // namespace gfx
