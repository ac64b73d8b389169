// The zoom box: a rectangle with the screen's proportions laid over the
// figure, moved and resized with the keyboard and accepted with Enter, or
// moved with the pointer, resized with the wheel and accepted with a click. The
// pixels under its four edges are saved before it is drawn and put back
// before it moves, so the picture is never damaged.
#include "explore/zoom_box.h"

#include <algorithm>
#include <cstdlib>

#include "engine/figure/figure_state.h"
#include "platform/host/console.h"
#include "platform/host/keyboard.h"
#include "platform/kit/graphics.h"

int16_t zoom_x = 0, zoom_y = 0, zoom_height = 0;

namespace {

// A pointer event: each wheel notch acts as its page key, without moving
// the box; otherwise the box follows the pointer, then a left click accepts
// it as Enter does and a right click cancels as Esc does.
ZoomAction apply_pointer(ZoomBoxState& box, const pointer::Event& event) {
    if (event.action == pointer::Action::wheel) {
        const int code = wheel_notch_key(event.notches > 0, event.shift);
        for (int notch = 0; notch < std::abs(event.notches); ++notch)
            if (apply_zoom_key(box, code, fig.maxx, fig.maxy) == ZoomAction::refused) console::bell();
        return ZoomAction::changed;
    }
    follow_pointer(box, event.x, event.y, fig.maxx, fig.maxy);
    if (event.action == pointer::Action::left) return ZoomAction::accept;
    if (event.action == pointer::Action::right) return ZoomAction::cancel;
    return ZoomAction::changed;
}

}  // namespace

void ZoomBoxEdges::draw(const ZoomBoxState& box) {
    ScreenRect edges[4];
    zoom_box_edges(box, edges);
    const auto within = [](gfx::coord v, int last) { return static_cast<gfx::coord>(std::clamp<int>(v, 0, last)); };
    for (ScreenRect& edge : edges) {
        edge = {within(edge.x1, fig.maxx), within(edge.y1, fig.maxy), within(edge.x2, fig.maxx),
                within(edge.y2, fig.maxy)};
    }
    for (int i = 0; i < 4; ++i) under[i].grab(edges[i]);
    gfx::rectangle(gfx::Fill::border, edges[0].x1, edges[0].y1, edges[1].x2, edges[1].y2);
}

void ZoomBoxEdges::erase() {
    for (auto& edge : under) edge.put_back();
}

int zoom_box() {
    static ZoomBoxEdges edges;  // fixed buffers, kept out of the stack
    ZoomBoxState box = start_zoom_box(fig.maxx, fig.maxy);
    gfx::set_color(box.colour);
    for (;;) {
        edges.draw(box);
        const keyboard::Input input = keyboard::read_input();
        int code = input.code;
        edges.erase();
        if (!input.is_pointer && code == 27) return 0;
        if (!input.is_pointer && code == 0) code = keyboard::read_raw();
        const ZoomAction action = input.is_pointer ? apply_pointer(box, input.pointer)
                                                   : apply_zoom_key(box, code, fig.maxx, fig.maxy);
        if (action == ZoomAction::accept) {
            zoom_x = static_cast<int16_t>(box.cx);
            zoom_y = static_cast<int16_t>(box.cy);
            zoom_height = static_cast<int16_t>(2 * box.hh + 1);
            return 1;
        }
        if (action == ZoomAction::cancel) return 0;  // Esc as a scan code
        if (action == ZoomAction::refused) console::bell();
        gfx::set_color(box.colour);
    }
}
