// The process around the system: the choice of backend, the key script,
// snapshots, progress in the window and the end of the program.
#include "platform/host/host.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/host/batch_run.h"
#include "platform/host/session.h"
#include "platform/host/terminal_keys.h"
#include "platform/host/window_module.h"
#include "platform/kit/graphics.h"
#include "platform/process/core_count.h"

namespace host {
namespace {

// A broken setting of the platform's environment is reported before
// anything starts, rather than guessed at.
constexpr int setup_error_status = 2;

[[noreturn]] void fail_setup(const std::string& message) {
    std::fprintf(stderr, "tavix: %s\n", message.c_str());
    std::exit(setup_error_status);
}

std::unique_ptr<KeyScript> make_script(const char* text) {
    std::vector<ScriptStep> steps;
    std::string error;
    if (!parse_key_script(text ? text : "", steps, error)) fail_setup("TAVIX_KEYS: " + error);
    return std::make_unique<KeyScript>(std::move(steps), take_snapshot);
}

void at_exit() {
    batch_run::clear_progress();
    Session& s = session();
    if (s.snapshots) write_bell_count();
    if (s.backend == Backend::window) window_module::close();
}

// Without a display named in the environment no window can be opened, and
// the window system is not even probed (nothing of it loaded or printed).
bool display_named() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

Backend choose_backend(const char* video, bool batch_mode) {
    const std::string wanted = video ? video : "";
    if (wanted == "headless") return Backend::headless;
    if (wanted == "none") return Backend::none;
    if (wanted == "sdl") {
        if (!window_module::open_hidden()) fail_setup("TAVIX_VIDEO=sdl, but no window can be opened");
        return Backend::window;
    }
    if (!wanted.empty()) fail_setup("TAVIX_VIDEO must be sdl, headless or none, not '" + wanted + "'");
    if (display_named() && window_module::open_hidden()) return Backend::window;
    return batch_mode ? Backend::headless : Backend::none;
}

// The kit asks the session whether a display exists and reports each mode.
void attach_to_kit() {
    gfx::attach_display({[] { return session().backend != Backend::none; }, on_mode_set});
}

}  // namespace

Session& session() {
    static Session the_session;
    return the_session;
}

void init(bool batch_mode) {
    Session& s = session();
    const char* keys = std::getenv("TAVIX_KEYS");
    const char* dir = std::getenv("TAVIX_SNAPSHOT_DIR");
    if (keys) s.script = make_script(keys);
    if (dir && *dir) s.snapshot_dir = dir;
    // Snapshots and the bell count are for runs driven by a script or
    // watched through a snapshot directory; a plain run leaves no such files.
    s.snapshots = keys || dir;
    cores::computing_threads();  // a bad TAVIX_THREADS is reported before anything starts
    s.backend = choose_backend(std::getenv("TAVIX_VIDEO"), batch_mode);
    attach_to_kit();
    // Headless there is no one to type: no script is a script used up at once.
    if (s.backend == Backend::headless && !s.script) s.script = make_script("");
    if (s.backend == Backend::none) terminal::start();
    std::atexit(at_exit);
    if (batch_mode) batch_run::start(s.backend != Backend::window && isatty(STDERR_FILENO));
}

void start_headless(const char* key_script, const char* snapshot_dir) {
    Session& s = session();
    s = Session();
    s.backend = Backend::headless;
    s.script = make_script(key_script);
    s.snapshots = snapshot_dir != nullptr;
    if (snapshot_dir) s.snapshot_dir = snapshot_dir;
    attach_to_kit();
}

Backend backend() { return session().backend; }

long bells_rung() { return session().bells; }

void on_mode_set() {
    Session& s = session();
    if (s.backend == Backend::none) return;
    if (s.backend == Backend::window && !s.screen_open) window_module::show();
    s.screen_open = true;
}

void close_screen() { session().screen_open = false; }

void exit_program(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

void progress() {
    if (session().backend == Backend::window)
        window_module::present_if_due();
    else
        batch_run::show_progress();
}

void show_frame() {
    Session& s = session();
    if (s.backend == Backend::window) window_module::wait(0);
    if (s.script && !s.keyboard_took_over) s.script->busy_frame();
}

void pause(int delay_ms) {
    if (delay_ms <= 0) return;
    switch (session().backend) {
        case Backend::window: window_module::wait(delay_ms); return;
        case Backend::none: std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms)); return;
        case Backend::headless: return;
    }
}

void end_progress() { batch_run::clear_progress(); }

void ring_bell() {
    Session& s = session();
    ++s.bells;
    if (s.backend == Backend::window) window_module::beep();
}

void script_used_up() {
    Session& s = session();
    if (s.backend == Backend::window) {
        s.keyboard_took_over = true;
        return;
    }
    take_snapshot("final");
    std::fprintf(stderr, "key script exhausted\n");
    exit_program(3);
}

}  // namespace host
