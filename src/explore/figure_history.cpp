// The history of the figure screen: a list of figures and a cursor on it.
#include "explore/figure_history.h"

#include <vector>

#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "explore/figure_screen.h"
#include "explore/image_block.h"

namespace figure_history {
namespace {

// A snapshot of everything go_to restores. has_picture is false when allocation failed or
// drop_far_pictures released the picture.
struct Entry {
    FigureState state;
    ExactFigure exact;
    int origin = 0;
    int period = 0;
    HeapImage picture;
    bool has_picture = false;
};

std::vector<Entry> entries;
size_t current = 0;  // meaningful while entries is not empty

ScreenRect whole_screen() {
    return {0, 0, static_cast<gfx::coord>(fig.maxx), static_cast<gfx::coord>(fig.maxy)};
}

void keep_picture(Entry& entry) {
    // When allocation fails, the entry keeps only its parameters, and going to it reports
    // to_compute.
    entry.has_picture = entry.picture.allocate(whole_screen());
    if (entry.has_picture) entry.picture.grab();
}

// Only the pictures of the entries nearest the current one are kept.
void drop_far_pictures() {
    for (size_t i = 0; i < entries.size(); ++i) {
        // Example: with current 45 and history_pictures 40, entries 0..5 (distance 40 or more)
        // lose their pictures, while 6..44 keep them.
        const size_t distance = i > current ? i - current : current - i;
        if (distance >= history_pictures && entries[i].has_picture) {
            entries[i].picture.release();
            entries[i].has_picture = false;
        }
    }
}

Step go_to(size_t index) {
    current = index;
    const Entry& entry = entries[current];
    fig = entry.state;
    fig_exact = entry.exact;
    figure_origin = entry.origin;
    // Without a picture, the caller must compute the figure from the restored parameters.
    if (!entry.has_picture) return Step::to_compute;
    entry.picture.put_back();
    return Step::shown;
}

}  // namespace

void record(int newton_period) {
    Entry entry;
    entry.state = fig;
    entry.exact = fig_exact;
    entry.origin = figure_origin;
    entry.period = newton_period;
    keep_picture(entry);
    // Drops the figures ahead of the current one. With 5 entries and current 2, this leaves 3, the
    // push makes 4, and current becomes 3.
    if (!entries.empty()) entries.resize(current + 1);
    entries.push_back(std::move(entry));
    current = entries.size() - 1;
    drop_far_pictures();
}

void recomputed() {
    if (entries.empty()) return;
    // Only fig is refreshed here; the exact texts, origin and period stay as recorded.
    entries[current].state = fig;
    keep_picture(entries[current]);
}

Step back() {
    if (entries.empty() || current == 0) return Step::none;
    return go_to(current - 1);
}

Step forward() {
    if (entries.empty() || current + 1 >= entries.size()) return Step::none;
    return go_to(current + 1);
}

// Re-enters the current entry, restoring its parameters and its picture if kept.
Step again() { return entries.empty() ? Step::none : go_to(current); }

int newton_period() { return entries.empty() ? 0 : entries[current].period; }

void clear() {
    entries.clear();
    current = 0;
}

}  // namespace figure_history
