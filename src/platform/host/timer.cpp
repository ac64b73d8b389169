// The clock and waits. Headless waits take no time, so a title animation
// or a blinking cursor costs nothing in tests; the clock stays real, since
// it measures computing time.
#include "platform/host/timer.h"

#include <chrono>
#include <thread>

#include "platform/host/session.h"
#include "platform/host/window_module.h"

namespace timer {
namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point start_time = Clock::now();

}  // namespace

uint32_t ticks_cs() {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_time);
    return static_cast<uint32_t>(elapsed.count() / 10);
}

void wait_ms(int delay_ms) {
    host::Session& session = host::session();
    if (session.script && !session.keyboard_took_over && session.script->timed_wait())
        host::script_used_up();
    switch (session.backend) {
        case host::Backend::headless: return;
        case host::Backend::window: window_module::wait(delay_ms); return;
        case host::Backend::none:
            if (delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
            return;
    }
}

}  // namespace timer
