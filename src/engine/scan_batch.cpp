#include "engine/scan_batch.h"

#include <algorithm>
#include <cstring>

#include "engine/figure_state.h"
#include "engine/look_ahead.h"
#include "engine/mset.h"
#include "engine/point_colour.h"
#include "platform/graphics.h"

namespace {

// Enough points to keep the lanes of evaluate_mset_points busy; few enough
// that a disk painted over the rest wastes little.
constexpr int batch_size = 32;

struct Batch {
    int row = 0, count = 0;
    int cols[batch_size] = {};  // increasing
    PointResult results[batch_size] = {};
    int filling = 0;  // the pixel the running fill started from

    // The index of pixel (col, row) in the batch, or -1.
    int find(int col, int in_row) const {
        if (in_row != row) return -1;
        if (filling < count && cols[filling] == col) return filling;
        const int* found = std::lower_bound(cols, cols + count, col);
        return found != cols + count && *found == col ? static_cast<int>(found - cols) : -1;
    }
};

// The batch of the fills running on this thread.
thread_local Batch* current = nullptr;

// evaluate_mset_point, from the batch where it holds the pixel.
int evaluate_from_batch(int col, int row) {
    const int k = current->find(col, row);
    if (k < 0) return evaluate_mset_point(col, row);
    set_point_colour(current->results[k].colour);
    return current->results[k].radius;
}

// The first pixel at colour 0 in pixels[col..end - 1], or end.
int next_zero(const uint8_t* pixels, int col, int end) {
    if (col >= end) return end;
    const void* zero = std::memchr(pixels + col, 0, static_cast<size_t>(end - col));
    return zero ? static_cast<int>(static_cast<const uint8_t*>(zero) - pixels) : end;
}

// The next pixels at colour 0 of `row` from column `col` on, at most
// batch_size, but none that a helper thread has evaluated already; the
// column after the last one looked at.
int gather(Batch& batch, const uint8_t* pixels, int row, int col) {
    const int end = std::min(fig.maxx, gfx::screen.width_px - 1) + 1;
    batch.row = row;
    batch.count = 0;
    for (col = next_zero(pixels, col, end); batch.count < batch_size && col < end;
         col = next_zero(pixels, col + 1, end))
        if (look_ahead_leaves(col, row)) batch.cols[batch.count++] = col;
    return col;
}

}  // namespace

void fill_mset_row_from(int col, int row, const Mirror& mirror) {
    Batch batch;
    current = &batch;
    const uint8_t* pixels = gfx::screen.pixels + static_cast<size_t>(row) * gfx::screen.width_px;
    while (col <= fig.maxx) {
        const int end = gather(batch, pixels, row, col);
        if (end == col) break;
        evaluate_mset_points(batch.cols, batch.count, row, batch.results);
        // Every pixel still at colour 0 up to `end` starts a fill in turn,
        // those a helper evaluated too.
        batch.filling = 0;
        for (col = next_zero(pixels, col, end); col < end; col = next_zero(pixels, col + 1, end)) {
            while (batch.filling + 1 < batch.count && batch.cols[batch.filling] < col) ++batch.filling;
            look_ahead_scan_at(row, col);
            disk_fill(col, row, evaluate_from_batch, mirror);
        }
    }
    current = nullptr;
}
