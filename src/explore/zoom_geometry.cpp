// The zoom box's geometry and key conditions.
#include "explore/zoom_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

void set_half_height(ZoomBoxState& box, int hh) {
    box.hh = hh;
    box.hw = static_cast<int>(std::floor(hh * box.ratio));
}

// The test of growing: room on every side of the box. The top and left
// edges must lie beyond `near` pixels from the screen's edge; the bottom and
// right edges (drawn one pixel beyond cy + hh and cx + hw) short of the last
// row and column by more than `far`.
bool room_all_round(const ZoomBoxState& box, int near, int far, int maxx, int maxy) {
    return box.cy - box.hh > near && box.cy + box.hh + far < maxy &&
           box.cx + box.hw + far < maxx && box.cx - box.hw > near;
}

// Moves or resizes when the condition holds.
ZoomAction step(bool allowed, int& value, int delta) {
    if (!allowed) return ZoomAction::refused;
    value += delta;
    return ZoomAction::changed;
}

ZoomAction resize(ZoomBoxState& box, bool allowed, int delta) {
    if (!allowed) return ZoomAction::refused;
    set_half_height(box, box.hh + delta);
    return ZoomAction::changed;
}

}  // namespace

ZoomBoxState start_zoom_box(int maxx, int maxy) {
    ZoomBoxState box;
    box.ratio = static_cast<double>(maxx / 2) / static_cast<double>(maxy / 2);
    box.cx = maxx / 2;
    box.cy = maxy / 2;
    set_half_height(box, maxy / 8);
    return box;
}

ZoomAction apply_zoom_key(ZoomBoxState& box, int code, int maxx, int maxy) {
    const int top = box.cy - box.hh, bottom = box.cy + box.hh;
    const int left = box.cx - box.hw, right = box.cx + box.hw;
    switch (code) {
    case 72: return step(top > 0, box.cy, -1);                   // Up
    case 80: return step(bottom + 1 < maxy, box.cy, 1);          // Down
    case 75: return step(left > 0, box.cx, -1);                  // Left
    case 77: return step(right + 1 < maxx, box.cx, 1);           // Right
    case 73: return resize(box, room_all_round(box, 0, 1, maxx, maxy), 1);  // PgUp
    case 81: return resize(box, box.hh > 2, -1);                          // PgDn
    case '8': return step(top > 12, box.cy, -10);
    case '2': return step(bottom + 12 < maxy, box.cy, 10);
    case '4': return step(left > 12, box.cx, -10);
    case '6': return step(right + 12 < maxx, box.cx, 10);
    case '9': return resize(box, room_all_round(box, 12, 12, maxx, maxy), 10);
    case '3': return resize(box, box.hh > 12, -10);
    case '+': ++box.colour; return ZoomAction::changed;
    case '-': if (box.colour > 0) --box.colour; return ZoomAction::changed;
    case 13: return ZoomAction::accept;
    case 27: return ZoomAction::cancel;
    default: return ZoomAction::refused;
    }
}

void follow_pointer(ZoomBoxState& box, int x, int y, int maxx, int maxy) {
    // The arrow keys stop with the box's left and top edges on pixel 0 and
    // its right and bottom edges (one beyond cx + hw, cy + hh) on maxx - 1
    // and maxy - 1.
    const auto limit = [](int value, int low, int high) { return std::max(low, std::min(value, high)); };
    box.cx = limit(x, box.hw, maxx - 1 - box.hw);
    box.cy = limit(y, box.hh, maxy - 1 - box.hh);
}

int wheel_notch_key(bool up, bool shift) {
    if (shift) return up ? '9' : '3';
    return up ? 73 : 81;
}

void zoom_box_edges(const ZoomBoxState& box, ScreenRect edges[4]) {
    const auto c = [](int v) { return static_cast<gfx::coord>(v); };
    const int left = box.cx - box.hw, right = box.cx + box.hw + 1;
    const int top = box.cy - box.hh, bottom = box.cy + box.hh + 1;
    edges[0] = {c(left), c(top), c(right), c(top)};
    edges[1] = {c(left), c(bottom), c(right), c(bottom)};
    edges[2] = {c(left), c(top), c(left), c(bottom)};
    edges[3] = {c(right), c(top), c(right), c(bottom)};
}
