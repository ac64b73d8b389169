// The window's events: keys into the key queue, Alt+Enter for full screen,
// a new picture after a resize, and the end of the program when the window
// is closed. Waiting sleeps on events; nothing polls in a loop.
#include <SDL.h>

#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/key_translation.h"
#include "platform/window_presenter.h"
#include "platform/window_state.h"

namespace window {
namespace {

void toggle_full_screen() {
    const bool full = (SDL_GetWindowFlags(state.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(state.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Closing the window ends the program as leaving the main menu does.
[[noreturn]] void end_program() {
    gfx::set_video_mode(gfx::text_mode);
    host::close_screen();
    host::exit_program(0);
}

void queue_key(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    if (enter && (key.mod & KMOD_ALT)) return toggle_full_screen();
    const int code = translate_key(key.sym, key.mod);
    if (code == no_key) return;
    if (code >= extended_key) {
        state.keys.push_back(0);
        state.keys.push_back(code - extended_key);
    } else {
        state.keys.push_back(code);
    }
}

void handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: end_program();
        case SDL_KEYDOWN: queue_key(event.key.keysym); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) end_program();
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                state.redraw_due = true;
                present();
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:  // the texture's contents are lost
            state.texture_valid = false;
            state.redraw_due = true;
            break;
        default: break;
    }
}

// Sleeps until an event comes or `timeout_ms` is over, then handles all
// events there are.
void wait_for_events(int timeout_ms) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, timeout_ms)) return;
    handle(event);
    pump_events();
}

}  // namespace

void pump_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void wait(int delay_ms) {
    present();
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        const int left = delay_ms - static_cast<int>(SDL_GetTicks() - start);
        if (left <= 0) return;
        wait_for_events(left);
    }
}

void wait_for_key() {
    present();
    pump_events();
    while (state.keys.empty()) wait_for_events(1000);
}

bool key_queued() { return !state.keys.empty(); }

int take_key() {
    if (state.keys.empty()) return 27;
    const int code = state.keys.front();
    state.keys.pop_front();
    return code;
}

}  // namespace window
