// The window backend's SDL objects, shared by the window_* files only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/host/keyboard.h"

namespace window {

struct State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texture_width = 0, texture_height = 0;
    Uint32 texture_format = SDL_PIXELFORMAT_ARGB8888;
    Uint32 colours[256] = {};        // the palette in the texture's format
    Uint32 palette_serial = 0;       // of the frame when `colours` was made
    bool palette_valid = false;
    std::vector<uint8_t> shown;      // the indices the texture holds now
    bool texture_valid = false;      // `shown` and the texture match
    bool redraw_due = true;          // the window needs its picture again (shown, exposed, resized)
    bool shown_once = false;         // the window has had its first size
    SDL_Rect place_before_full_screen{};  // while it covers the screen by hand (no window manager)
    Uint32 last_present_ms = 0;
    std::deque<keyboard::Input> inputs;  // keys typed and pointer events, not read yet
    Uint32 pointer_moved_ms = 0;     // the pointer shows until 3 s after it last moved
    bool pointer_shown = false;
    SDL_AudioDeviceID audio = 0;
    bool audio_failed = false;
    Uint32 flash_ends_ms = 0;        // while a visual bell shows; 0 without one
};
extern State state;

// Opens the audio device for the bell the first time (quietly); false when
// there is none.
bool open_audio();
void close_audio();
// The visual bell: the picture shows brightened for a moment.
void flash();
// Alt+Enter: full screen, or back to the window.
void toggle_full_screen();

}  // namespace window
