#include "poster/packbits.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

constexpr int longest_piece = 128;

// Length of the run of equal bytes at `p`, at most `limit`. A figure is
// mostly long runs: they are compared eight bytes at a time.
int run_length(const uint8_t* p, int limit) {
    const uint64_t repeated = p[0] * uint64_t{0x0101010101010101};
    int n = 1;
    for (uint64_t next; n + 8 <= limit; n += 8) {
        std::memcpy(&next, p + n, sizeof next);
        if (next != repeated) break;
    }
    while (n < limit && p[n] == p[0]) ++n;
    return n;
}

}  // namespace

void pack_row(const uint8_t* row, int width_px, std::vector<uint8_t>& out) {
    int x = 0;
    while (x < width_px) {
        const int limit = std::min(longest_piece, width_px - x);
        const int run = run_length(row + x, limit);
        if (run >= 2) {
            out.push_back(static_cast<uint8_t>(257 - run));
            out.push_back(row[x]);
            x += run;
            continue;
        }
        // Literal bytes up to the next run of three or more equal bytes.
        int n = 1;
        while (n < limit && run_length(row + x + n, std::min(3, limit - n)) < 3) ++n;
        out.push_back(static_cast<uint8_t>(n - 1));
        out.insert(out.end(), row + x, row + x + n);
        x += n;
    }
}

bool unpack_row(const uint8_t*& in, const uint8_t* end, uint8_t* row, int width_px) {
    int x = 0;
    while (x < width_px) {
        if (in == end) return false;
        const int header = *in++;
        if (header == 128) return false;
        const int n = header < 128 ? header + 1 : 257 - header;
        const ptrdiff_t bytes = header < 128 ? n : 1;
        if (n > width_px - x || end - in < bytes) return false;
        if (header < 128)
            std::memcpy(row + x, in, static_cast<size_t>(n));
        else
            std::memset(row + x, *in, static_cast<size_t>(n));
        in += bytes;
        x += n;
    }
    return true;
}
