// The keyboard of the system: keys from the key script while it lasts,
// otherwise from the window or the terminal.
#include "platform/keyboard.h"

#include "platform/session.h"
#include "platform/terminal_keys.h"
#include "platform/window_module.h"

namespace keyboard {
namespace {

bool script_active() {
    const host::Session& session = host::session();
    return session.script && !session.keyboard_took_over;
}

}  // namespace

int read_raw() {
    host::Session& session = host::session();
    if (script_active()) {
        const int code = session.script->read();
        if (code >= 0) return code;
        host::script_used_up();  // returns only when the window's keyboard takes over
    }
    switch (session.backend) {
        case host::Backend::window:
            window_module::wait_for_key();
            return window_module::take_key();
        case host::Backend::none: return terminal::read_key();
        case host::Backend::headless: break;
    }
    host::script_used_up();  // headless without keys: ends the program
    return 27;
}

bool key_waiting() {
    const host::Session& session = host::session();
    if (session.backend == host::Backend::window) {
        window_module::pump_events();
        host::progress();
    }
    if (script_active()) return session.script->poll();
    switch (session.backend) {
        case host::Backend::window: return window_module::key_queued();
        case host::Backend::none: return terminal::key_waiting();
        case host::Backend::headless: break;
    }
    return false;
}

}  // namespace keyboard
