// The window backend's SDL objects, shared by the window_* files only.
#pragma once

#include <SDL.h>

#include <deque>

namespace window {

struct State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texture_width = 0, texture_height = 0;
    Uint32 colours[256] = {};        // the palette as ARGB8888
    Uint32 palette_serial = 0;       // of gfx::screen when `colours` was made
    bool palette_valid = false;
    Uint32 last_present_ms = 0;
    std::deque<int> keys;            // codes typed, not read yet
    SDL_AudioDeviceID audio = 0;
    bool audio_failed = false;
};
extern State state;

void close_audio();

}  // namespace window
