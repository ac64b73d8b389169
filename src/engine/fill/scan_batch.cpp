#include "engine/fill/scan_batch.h"

#include <algorithm>

#include "engine/figure/figure_state.h"
#include "engine/fill/look_ahead.h"
#include "engine/fill/render_plan.h"
#include "engine/points/mset.h"
#include "engine/points/point_colour.h"
#include "platform/kit/graphics.h"

namespace {

// Enough points to keep the lanes of evaluate_mset_points busy; few enough
// that a disk painted over the rest wastes little.
constexpr int batch_size = 32;

struct Batch {
    int row = 0, count = 0;
    int cols[batch_size] = {};  // increasing
    PointResult results[batch_size] = {};
    bool evaluated[batch_size] = {};  // false where a helper thread has the pixel (look_ahead.h)
    int filling = 0;  // the pixel the running fill started from

    // The index of pixel (col, row) in the batch, or -1.
    int find(int col, int in_row) const {
        if (in_row != row) return -1;
        if (cols[filling] == col) return filling;
        const int* found = std::lower_bound(cols, cols + count, col);
        return found != cols + count && *found == col ? static_cast<int>(found - cols) : -1;
    }
};

// The batch of the fills running on this thread.
thread_local Batch* current = nullptr;

// evaluate_mset_point, from the batch where it holds the pixel.
int evaluate_from_batch(int col, int row) {
    const int k = current->find(col, row);
    if (k < 0 || !current->evaluated[k]) return evaluate_mset_point(col, row);
    set_point_colour(current->results[k].colour);
    return current->results[k].radius;
}

// The next pixels at colour 0 of `row` from column `col` on, at most
// batch_size; the column after the last one taken.
int gather(Batch& batch, int row, int col) {
    const int last_col = std::min(fig.maxx, gfx::screen.width_px - 1);
    batch.row = row;
    batch.count = 0;
    while (batch.count < batch_size) {
        col = next_uncomputed(row, col, last_col);
        if (col > last_col) break;
        batch.cols[batch.count++] = col++;
    }
    return col;
}

// Evaluates the batch's pixels side by side, but for those a helper thread
// has evaluated or is evaluating: the fill takes their results from it.
void evaluate(Batch& batch) {
    int cols[batch_size];
    PointResult results[batch_size];
    int count = 0;
    for (int k = 0; k < batch.count; ++k) {
        batch.evaluated[k] = !look_ahead_has(batch.cols[k], batch.row);
        if (batch.evaluated[k]) cols[count++] = batch.cols[k];
    }
    look_ahead_scan_at(batch.row, batch.cols[batch.count - 1]);  // helpers leave the batch alone
    if (count == 0) return;
    evaluate_mset_points(cols, count, batch.row, results);
    for (int k = 0, next = 0; k < batch.count; ++k)
        if (batch.evaluated[k]) batch.results[k] = results[next++];
}

}  // namespace

void fill_mset_row_from(int col, int row, const Mirror& mirror) {
    Batch batch;
    current = &batch;
    while (col <= fig.maxx) {
        col = gather(batch, row, col);
        if (batch.count == 0) break;
        evaluate(batch);
        for (batch.filling = 0; batch.filling < batch.count; ++batch.filling)
            if (gfx::get_pixel(batch.cols[batch.filling], row) == 0)
                disk_fill(batch.cols[batch.filling], row, evaluate_from_batch, mirror);
    }
    current = nullptr;
}
