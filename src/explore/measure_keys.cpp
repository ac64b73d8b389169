// What each key does to Measure's cross-hair.
#include "explore/measure_keys.h"

#include <algorithm>

namespace {

// A failed bound test refuses the key and leaves the cursor where it was; otherwise delta is
// added.
MeasureAction step(bool allowed, int& value, int delta) {
    if (!allowed) return MeasureAction::refused;
    value += delta;
    return MeasureAction::moved;
}

}  // namespace

// The cursor starts at the screen's centre in colour 2.
MeasureCursor start_measure_cursor(int maxx, int maxy) {
    MeasureCursor cursor;
    cursor.px = maxx / 2;
    cursor.py = maxy / 2;
    return cursor;
}

void follow_pointer(MeasureCursor& cursor, int x, int y, int maxx, int maxy) {
    // The arrow keys stop with the centre 21 pixels from every edge.
    const auto limit = [](int value, int low, int high) { return std::max(low, std::min(value, high)); };
    // With maxx 639, a pointer at x 700 puts the centre at 618 and one at x 5 puts it at 21.
    cursor.px = limit(x, 21, maxx - 21);
    cursor.py = limit(y, 21, maxy - 21);
}

MeasureAction apply_measure_key(MeasureCursor& cursor, int code, int maxx, int maxy,
                                bool mset_figure) {
    int& px = cursor.px;
    int& py = cursor.py;
    switch (code) {
    // The centre must be more than 21 from the edge before a 1-pixel step, so py 22 goes up to 21
    // and py 21 is refused.
    case 0x48: return step(py > 21, py, -1);         // Up, 'H'
    case 0x50: return step(py + 21 < maxy, py, 1);   // Down, 'P'
    case 0x4B: return step(px > 21, px, -1);         // Left, 'K'
    case 0x4D: return step(px + 21 < maxx, px, 1);   // Right, 'M'
    // The 10-pixel steps use 31 so that the centre still ends more than 21 from the edge: py 32
    // goes up to 22, py 31 is refused.
    case '8': return step(py > 31, py, -10);
    case '2': return step(py + 31 < maxy, py, 10);
    case '4': return step(px > 31, px, -10);
    case '6': return step(px + 31 < maxx, px, 10);
    case '+': ++cursor.colour; return MeasureAction::colour;
    // The colour has no upper bound here; '-' stops at 0 but still reports a colour change.
    case '-': if (cursor.colour > 0) --cursor.colour; return MeasureAction::colour;
    case 13: return MeasureAction::period;
    case 'j': case 'J': return mset_figure ? MeasureAction::make_jset : MeasureAction::refused;
    case 'n': case 'N': return mset_figure ? MeasureAction::newton : MeasureAction::refused;
    default: return MeasureAction::refused;
    }
}
