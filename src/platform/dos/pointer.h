// The pointer: mouse events from the window or a key script, in the pixels
// of the current screen (the text screen is 640 x 400, 8 x 16 a cell), and
// the clicks that a screen turns into keys. A position outside the picture
// stands for the pointer there; screens clamp it to their own limits.
//
// Screens that read keys with keyboard::read_raw take clicks through click
// targets: while a Scope lives, a left click inside one of its targets
// presses that target's keys, and at a screen that waits for any key a left
// click anywhere else presses `any_click_key`. Every other pointer event is
// dropped there. Without a Scope the mouse does nothing at all.
#pragma once

#include <vector>

namespace pointer {

// `release` is the left button let go: only screens that follow a drag ask
// for it (keyboard::read_input_or_release); every other read drops it.
enum class Action { move, left, right, middle, wheel, release };

struct Event {
    Action action = Action::move;
    int x = 0, y = 0;  // pixel of the current screen
    int notches = 0;   // wheel: + away from the user (up), - towards
    bool shift = false;
};

// A screen's area in pixels, corners inclusive.
struct Area {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The key a left click presses at a screen that waits for any key: a space,
// which no such screen gives a meaning of its own.
constexpr int any_click_key = ' ';

// The click targets of one screen. Scopes nest: an inner one hides the
// targets of the outer ones until it ends.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// In the innermost scope (nothing without one): a left click in `area`
// presses the codes as keyboard::read_raw gives them (0 and the scan code
// for an extended key).
void add_target(const Area& area, std::vector<int> codes);
// In the innermost scope: a left click outside every target presses
// `any_click_key`.
void click_anywhere_is_a_key();

// The codes that the event presses in the innermost scope; none for most.
std::vector<int> keys_pressed_by(const Event& event);

}  // namespace pointer
