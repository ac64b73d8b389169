// The window's events: keys and the mouse into the input queue, Alt+Enter
// for full screen, a new picture after a resize, and the end of the program
// when the window is closed. Waiting sleeps on events; nothing polls in a
// loop.
#include <SDL.h>

#include <algorithm>

#include "platform/host/host.h"
#include "platform/kit/frame.h"
#include "platform/kit/graphics.h"
#include "platform/present/key_translation.h"
#include "platform/present/window_presenter.h"
#include "platform/present/window_state.h"

namespace window {
namespace {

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
    keyboard::Input input;
    input.shift = (key.mod & KMOD_SHIFT) != 0;
    if (code >= extended_key) {
        state.inputs.push_back(input);  // code 0
        input.code = code - extended_key;
    } else {
        input.code = code;
    }
    state.inputs.push_back(input);
}

// The pointer hides when it has not moved for a while.
constexpr Uint32 pointer_idle_ms = 3000;

void show_pointer() {
    state.pointer_moved_ms = SDL_GetTicks();
    if (!state.pointer_shown) SDL_ShowCursor(SDL_ENABLE);
    state.pointer_shown = true;
}

void hide_idle_pointer() {
    if (state.pointer_shown && SDL_GetTicks() - state.pointer_moved_ms >= pointer_idle_ms) {
        SDL_ShowCursor(SDL_DISABLE);
        state.pointer_shown = false;
    }
}

// A pointer event at a point of the window, in the current frame's pixels.
void queue_pointer(pointer::Action action, int window_x, int window_y) {
    show_pointer();
    int drawing_width = 0, drawing_height = 0, window_width = 0, window_height = 0;
    SDL_GetRendererOutputSize(state.renderer, &drawing_width, &drawing_height);
    SDL_GetWindowSize(state.window, &window_width, &window_height);
    if (window_width > 0 && window_height > 0) {  // high-density displays draw more pixels than points
        window_x = window_x * drawing_width / window_width;
        window_y = window_y * drawing_height / window_height;
    }
    const gfx::Frame& frame = gfx::current_frame();
    const Placement place = place_picture(drawing_width, drawing_height, frame.width);
    const Pixel pixel = frame_pixel(place, frame.width, frame.height, window_x, window_y);
    keyboard::Input input;
    input.is_pointer = true;
    input.pointer.action = action;
    input.pointer.x = pixel.x;
    input.pointer.y = pixel.y;
    // Only the last of a run of movements matters.
    if (action == pointer::Action::move && !state.inputs.empty() && state.inputs.back().is_pointer &&
        state.inputs.back().pointer.action == pointer::Action::move)
        state.inputs.back() = input;
    else
        state.inputs.push_back(input);
}

void queue_button(const SDL_MouseButtonEvent& button) {
    switch (button.button) {
        case SDL_BUTTON_LEFT: return queue_pointer(pointer::Action::left, button.x, button.y);
        case SDL_BUTTON_RIGHT: return queue_pointer(pointer::Action::right, button.x, button.y);
        case SDL_BUTTON_MIDDLE: return queue_pointer(pointer::Action::middle, button.x, button.y);
        default: break;
    }
}

void queue_wheel(const SDL_MouseWheelEvent& wheel) {
    const int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (notches == 0) return;
    queue_pointer(pointer::Action::wheel, wheel.mouseX, wheel.mouseY);
    state.inputs.back().pointer.notches = notches;
    state.inputs.back().pointer.shift = (SDL_GetModState() & KMOD_SHIFT) != 0;
}

void handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: end_program();
        case SDL_KEYDOWN: queue_key(event.key.keysym); break;
        case SDL_MOUSEMOTION: queue_pointer(pointer::Action::move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN: queue_button(event.button); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                queue_pointer(pointer::Action::release, event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL: queue_wheel(event.wheel); break;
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
// events there are. A visual bell shortens the sleep to its end, when the
// picture is shown without it again.
void wait_for_events(int timeout_ms) {
    if (state.flash_ends_ms != 0)
        timeout_ms = std::clamp(static_cast<int>(state.flash_ends_ms - SDL_GetTicks()), 1, timeout_ms);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout_ms)) handle(event);
    pump_events();
}

}  // namespace

void pump_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    hide_idle_pointer();
    if (state.flash_ends_ms != 0) present();  // ends the visual bell when its time is over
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

void wait_for_input() {
    present();
    pump_events();
    while (state.inputs.empty()) wait_for_events(state.pointer_shown ? 250 : 1000);
}

void set_clipboard(const char* text) { SDL_SetClipboardText(text); }

std::string clipboard_text() {
    char* text = SDL_GetClipboardText();  // "" when empty or on failure, never null
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

bool input_queued() { return !state.inputs.empty(); }

bool pointer_first() { return !state.inputs.empty() && state.inputs.front().is_pointer; }

keyboard::Input take_input() {
    keyboard::Input input;
    input.code = 27;
    if (state.inputs.empty()) return input;
    input = state.inputs.front();
    state.inputs.pop_front();
    return input;
}

}  // namespace window
