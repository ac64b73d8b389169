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

#include "platform/graphics.h"
#include "platform/kit_state.h"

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

void pack_row(int left, int y, long width, uint8_t* row) {
    if (!planar()) {
        for (long i = 0; i < width; ++i) row[i] = static_cast<uint8_t>(std::max(get_pixel(left + static_cast<int>(i), y), 0));
        return;
    }
    const size_t plane_bytes = row_bytes(width) / 4;
    std::fill(row, row + 4 * plane_bytes, uint8_t{0});
    for (long i = 0; i < width; ++i) {
        const int colour = std::max(get_pixel(left + static_cast<int>(i), y), 0);
        const auto bit = static_cast<uint8_t>(0x80 >> (i & 7));
        for (int plane = 0; plane < 4; ++plane)
            if (colour >> plane & 1) row[(3 - plane) * plane_bytes + static_cast<size_t>(i / 8)] |= bit;
    }
}

void unpack_row(int left, int y, long width, const uint8_t* row) {
    const size_t plane_bytes = row_bytes(width) / 4;
    for (long i = 0; i < width; ++i) {
        const int x = left + static_cast<int>(i);
        if (x < 0 || x >= screen.width_px) continue;
        int colour = 0;
        if (!planar()) {
            colour = row[i];
        } else {
            for (int plane = 0; plane < 4; ++plane)
                if (row[(3 - plane) * plane_bytes + static_cast<size_t>(i / 8)] & 0x80 >> (i & 7)) colour |= 1 << plane;
        }
        screen.pixels[static_cast<size_t>(y) * screen.width_px + x] = static_cast<uint8_t>(colour & screen.colour_mask);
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
    for (long r = 0; r < e.height; ++r)
        pack_row(e.left, e.top + static_cast<int>(r), e.width, block + head_bytes + static_cast<size_t>(r) * stride);
}

void put_image(coord x, coord y, const uint8_t* block, size_t block_bytes) {
    if (!block || block_bytes < head_bytes || !screen.pixels) return;
    const long width = get_word(block), height = get_word(block + 2);
    const size_t stride = row_bytes(width);
    if (stride == 0) return;
    const long whole_rows = std::min<long>(height, static_cast<long>((block_bytes - head_bytes) / stride));
    for (long r = 0; r < whole_rows; ++r) {
        const int row_y = y + static_cast<int>(r);
        if (row_y < 0 || row_y >= screen.height_px) continue;
        unpack_row(x, row_y, width, block + head_bytes + static_cast<size_t>(r) * stride);
    }
}

}  // namespace gfx
