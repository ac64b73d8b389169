// The window presenter: the current frame, converted from colour indices
// to true colour through the palette, scaled into an SDL window.
#include "platform/window_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/frame.h"
#include "platform/graphics.h"
#include "platform/window_state.h"

namespace window {

// The one State shared by the window_* files; close() resets it to its defaults.
State state;

namespace {

constexpr int base_width = 640, base_height = 480;
// present_if_due draws only when this much time has passed since the last picture.
constexpr Uint32 progress_interval_ms = 50;  // ten and more pictures a second while computing

// The largest whole multiple of 640 x 480 that fits well on the desktop.
void initial_size(int& width, int& height) {
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = std::max(1, std::min(usable.w * 9 / 10 / base_width, usable.h * 9 / 10 / base_height));
    width = base_width * scale;
    height = base_height * scale;
}

void convert_palette(const gfx::Frame& frame) {
    // Each entry becomes opaque ARGB8888, alpha 0xFF in the top byte, to match the texture's
    // format.
    for (int i = 0; i < 256; ++i)
        state.colours[i] = 0xFF000000u | Uint32{frame.rgb[i][0]} << 16 | Uint32{frame.rgb[i][1]} << 8 |
                           frame.rgb[i][2];
    // The serial lets present() skip this conversion until the screen's palette changes.
    state.palette_serial = gfx::screen.palette_serial;
    state.palette_valid = true;
}

bool fit_texture(int width, int height) {
    // A texture of the same size is reused; a new size needs a new streaming texture. The size is
    // recorded even when creation fails, and the null texture makes the next call try again.
    if (state.texture && state.texture_width == width && state.texture_height == height) return true;
    if (state.texture) SDL_DestroyTexture(state.texture);
    state.texture = SDL_CreateTexture(state.renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
    state.texture_width = width;
    state.texture_height = height;
    return state.texture != nullptr;
}

void copy_pixels(const gfx::Frame& frame) {
    void* target = nullptr;
    int pitch = 0;
    // When the lock fails the frame is skipped. Rows are addressed by `pitch`, which may be wider
    // than width * 4 bytes.
    if (SDL_LockTexture(state.texture, nullptr, &target, &pitch) != 0) return;
    const uint8_t* source = frame.indices;
    for (int y = 0; y < frame.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(target) + static_cast<size_t>(y) * pitch);
        for (int x = 0; x < frame.width; ++x) row[x] = state.colours[source[x]];
        // Frame indices are stored row after row, `width` bytes each.
        source += frame.width;
    }
    SDL_UnlockTexture(state.texture);
}

}  // namespace

Placement place_picture(int window_width, int window_height, int frame_width) {
    Placement place;
    // A zero or negative size returns the Placement as default-constructed.
    if (window_width <= 0 || window_height <= 0 || frame_width <= 0) return place;
    // The frame as the monitor shows it: 4:3, as wide as the frame.
    const int shown_width = frame_width, shown_height = frame_width * 3 / 4;
    place.width = std::min(window_width, window_height * 4 / 3);
    place.height = place.width * 3 / 4;
    const int multiple = std::min(window_width / shown_width, window_height / shown_height);
    // The whole multiple is kept when it fills at least 7/8 of the widest 4:3 fit. For a 1920 x
    // 1080 window and a 640-pixel frame: 4:3 fit 1440 x 1080, multiple min(3, 2) = 2, and 2 * 640
    // * 8 = 10240 >= 1440 * 7 = 10080, so 1280 x 960 at (320, 60).
    if (multiple >= 1 && multiple * shown_width * 8 >= place.width * 7) {
        place.width = multiple * shown_width;
        place.height = multiple * shown_height;
    }
    place.x = (window_width - place.width) / 2;
    place.y = (window_height - place.height) / 2;
    return place;
}

bool open_hidden() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // Nearest-pixel scaling keeps the frame's pixels sharp when it is enlarged.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    int width = 0, height = 0;
    initial_size(width, height);
    state.window = SDL_CreateWindow("TAVIX", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (state.window) state.renderer = SDL_CreateRenderer(state.window, -1, 0);
    if (!state.renderer) {
        // close() releases whatever was made and calls SDL_Quit, so a failed open leaves nothing
        // behind.
        close();
        return false;
    }
    // With text input off, keys arrive as key-down events only, which are translated into the key
    // queue.
    SDL_StopTextInput();
    return true;
}

void show() {
    if (!state.window) return;
    SDL_ShowWindow(state.window);
    SDL_RaiseWindow(state.window);
}

void present() {
    if (!state.renderer) return;
    const gfx::Frame& frame = gfx::current_frame();
    if (frame.width <= 0 || frame.height <= 0 || !frame.indices) return;
    // The palette is converted again when it has never been converted, when its serial changed, or
    // when the frame size no longer matches the texture.
    if (!state.palette_valid || state.palette_serial != gfx::screen.palette_serial ||
        state.texture_width != frame.width || state.texture_height != frame.height)
        convert_palette(frame);
    if (!fit_texture(frame.width, frame.height)) return;
    copy_pixels(frame);
    int window_width = 0, window_height = 0;
    SDL_GetRendererOutputSize(state.renderer, &window_width, &window_height);
    const Placement place = place_picture(window_width, window_height, frame.width);
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    // The area outside the placed picture is cleared to black.
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    SDL_RenderCopy(state.renderer, state.texture, nullptr, &target);
    SDL_RenderPresent(state.renderer);
    state.last_present_ms = SDL_GetTicks();
}

void present_if_due() {
    // Unsigned subtraction gives the right interval even when the tick count wraps.
    if (SDL_GetTicks() - state.last_present_ms >= progress_interval_ms) present();
}

void close() {
    close_audio();
    if (state.texture) SDL_DestroyTexture(state.texture);
    if (state.renderer) SDL_DestroyRenderer(state.renderer);
    if (state.window) SDL_DestroyWindow(state.window);
    // The state goes back to its defaults, so a later open starts afresh.
    state = State();
    SDL_Quit();
}

}  // namespace window
