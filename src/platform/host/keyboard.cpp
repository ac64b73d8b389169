// The keyboard of the system: keys from the key script while it lasts,
// otherwise from the window or the terminal; and the mouse beside them.
#include "platform/host/keyboard.h"

#include <deque>

#include "platform/host/session.h"
#include "platform/host/terminal_keys.h"
#include "platform/host/window_module.h"

namespace keyboard {
namespace {

std::deque<int> clicked_keys;  // pressed by clicks, not read yet
bool last_shift = false;

bool script_active() {
    const host::Session& session = host::session();
    return session.script && !session.keyboard_took_over;
}

Input key(int code) {
    Input input;
    input.code = code;
    return input;
}

// The next key or pointer event of the script, the window or the terminal.
Input next_input() {
    host::Session& session = host::session();
    if (script_active()) {
        const Input input = session.script->read();
        if (input.is_pointer || input.code >= 0) return input;
        host::script_used_up();  // returns only when the window's keyboard takes over
    }
    switch (session.backend) {
        case host::Backend::window:
            window_module::wait_for_input();
            return window_module::take_input();
        case host::Backend::none: return key(terminal::read_key());
        case host::Backend::headless: break;
    }
    host::script_used_up();  // headless without keys: ends the program
    return key(27);
}

bool input_waiting() {
    const host::Session& session = host::session();
    if (session.backend == host::Backend::window) {
        window_module::pump_events();
        host::progress();
    }
    if (script_active()) return session.script->poll();
    switch (session.backend) {
        case host::Backend::window: return window_module::input_queued();
        case host::Backend::none: return terminal::key_waiting();
        case host::Backend::headless: break;
    }
    return false;
}

// Whether the input that waits (input_waiting is true) is a pointer event.
bool pointer_waiting() {
    const host::Session& session = host::session();
    if (script_active()) return session.script->pointer_next();
    return session.backend == host::Backend::window && window_module::pointer_first();
}

void press_keys_of(const pointer::Event& event) {
    for (const int code : pointer::keys_pressed_by(event)) clicked_keys.push_back(code);
}

}  // namespace

Input read_input_or_release() {
    last_shift = false;
    if (clicked_keys.empty()) {
        const Input input = next_input();
        last_shift = !input.is_pointer && input.shift;
        return input;
    }
    const int code = clicked_keys.front();
    clicked_keys.pop_front();
    return key(code);
}

Input read_input() {
    for (;;) {
        const Input input = read_input_or_release();
        if (!input.is_pointer || input.pointer.action != pointer::Action::release) return input;
    }
}

int read_raw() {
    for (;;) {
        const Input input = read_input();
        if (!input.is_pointer) return input.code;
        press_keys_of(input.pointer);
    }
}

bool last_key_shifted() { return last_shift; }

bool key_waiting() {
    for (;;) {
        if (!clicked_keys.empty()) return true;
        if (!input_waiting()) return false;
        if (!pointer_waiting()) return true;
        press_keys_of(next_input().pointer);
    }
}

}  // namespace keyboard
