// The figure screen's menu input: keys, clicks on the menu's entries, the
// wheel and left drags.
#include "explore/menu_choice.h"

#include <cstdlib>
#include <vector>

#include "engine/figure/figure_state.h"
#include "explore/figure_screen.h"
#include "explore/zoom_box.h"
#include "platform/host/keyboard.h"
#include "platform/kit/graphics.h"
#include "screen/menu_box.h"

namespace {

// The pointer's last position over the figure, for the keys that act
// about it; the centre while the pointer has not been seen.
struct PointerPlace {
    int x = -1, y = -1;
    void seen(const pointer::Event& event) {
        x = event.x;
        y = event.y;
    }
    bool known() const { return x >= 0 && y >= 0 && x <= fig.maxx && y <= fig.maxy; }
    int px() const { return known() ? x : fig.maxx / 2; }
    int py() const { return known() ? y : fig.maxy / 2; }
};
PointerPlace pointer_place;

// A left drag over the figure: once the pointer has moved, the menu box
// gives way to the zoom box the drag stands for, drawn while the button is
// held. True with `zoom` set when it is let go as a drag; false for a click
// (or a drag outside the figure), with `ended_by` the key or button that
// came before the release, if any, and `uncovered` telling whether the
// menu box was taken away.
bool follow_drag(const pointer::Event& press, ZoomWindow& zoom, keyboard::Input& ended_by, bool& uncovered) {
    static ZoomBoxEdges edges;
    for (;;) {
        const keyboard::Input input = keyboard::read_input_or_release();
        edges.erase();
        const pointer::Action action = input.pointer.action;
        if (action == pointer::Action::wheel) continue;  // no zoom while the button is held
        if (!input.is_pointer || (action != pointer::Action::move && action != pointer::Action::release)) {
            ended_by = input;
            return false;
        }
        pointer_place.seen(input.pointer);
        const bool box = zoom_of_drag(press.x, press.y, input.pointer.x, input.pointer.y, fig.maxx, fig.maxy, zoom);
        if (action == pointer::Action::release) return box;
        if (!box) continue;
        if (!uncovered) strip_image.put_back();
        uncovered = true;
        ZoomBoxState state = start_zoom_box(fig.maxx, fig.maxy);
        state.cx = zoom.col;
        state.cy = zoom.row;
        state.hh = zoom.rows / 2;
        state.hw = static_cast<int>(state.hh * state.ratio);
        gfx::set_color(state.colour);
        edges.draw(state);
    }
}

ZoomWindow wheel_zoom(const pointer::Event& event) {
    double factor = 1.0;
    for (int notch = 0; notch < std::abs(event.notches); ++notch) factor *= event.shift ? 8.0 : 2.0;
    return zoom_about(event.x, event.y, event.notches > 0 ? factor : 1.0 / factor, fig.maxx, fig.maxy);
}

}  // namespace

MenuChoice read_menu_choice(const char* menu, const char* message) {
    pointer::Scope entries;
    draw_menu_box(message ? message : menu);
    if (!message) add_function_key_targets(menu);
    MenuChoice choice;
    keyboard::Input input = keyboard::read_input();
    for (;;) {
        if (!input.is_pointer) {
            choice.code = input.code == 0 ? keyboard::read_raw() : input.code;
            choice.shift = input.shift;
            return choice;
        }
        const pointer::Event event = input.pointer;
        pointer_place.seen(event);
        if (event.action == pointer::Action::wheel) {
            choice.zoom = wheel_zoom(event);
            choice.zoomed = true;
            return choice;
        }
        const std::vector<int> keys = pointer::keys_pressed_by(event);
        if (!keys.empty()) {
            choice.code = keys.back();  // a menu entry: its function key's scan code
            return choice;
        }
        if (event.action == pointer::Action::left) {
            input = keyboard::Input();
            input.is_pointer = true;  // a plain move, unless something ended the drag
            bool uncovered = false;
            if (follow_drag(event, choice.zoom, input, uncovered)) {
                choice.zoomed = true;
                return choice;
            }
            if (uncovered) {
                draw_menu_box(menu);
                add_function_key_targets(menu);
            }
            continue;
        }
        input = keyboard::read_input();
    }
}


void forget_pointer() { pointer_place = PointerPlace(); }
int pointer_px() { return pointer_place.px(); }
int pointer_py() { return pointer_place.py(); }
