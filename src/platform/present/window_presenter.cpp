// The window presenter: the current frame, converted from colour indices
// to true colour through the palette, scaled into an SDL window.
#include "platform/present/window_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/kit/frame.h"
#include "platform/kit/graphics.h"
#include "platform/present/window_state.h"

namespace window {

State state;

namespace {

constexpr Uint32 progress_interval_ms = 50;  // ten and more pictures a second while computing

// The first size for the current frame on the desktop the window is on.
void size_for_first_show() {
    const gfx::Frame& frame = gfx::current_frame();
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(state.window);
    if (frame.width <= 0 || display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    const Size size = first_window_size(usable.w, usable.h, frame.width);
    SDL_SetWindowSize(state.window, size.width, size.height);
    SDL_SetWindowPosition(state.window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

// The texture format that the renderer takes without converting it: the
// OpenGL renderers (Mesa's software OpenGL under Xvfb among them) store
// textures as bytes R, G, B, A, and swizzling the other order costs four
// times as much per upload; the software renderer blits to a window
// surface whose pixels are 0xXXRRGGBB words.
Uint32 texture_format_for(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0)
        return SDL_PIXELFORMAT_ABGR8888;
    return SDL_PIXELFORMAT_ARGB8888;
}

void convert_palette(const gfx::Frame& frame) {
    const std::unique_ptr<SDL_PixelFormat, void (*)(SDL_PixelFormat*)> format(
        SDL_AllocFormat(state.texture_format), SDL_FreeFormat);
    if (!format) return;
    for (int i = 0; i < 256; ++i)
        state.colours[i] = SDL_MapRGBA(format.get(), frame.rgb[i][0], frame.rgb[i][1], frame.rgb[i][2], 255);
    state.palette_serial = frame.palette_serial;
    state.palette_valid = true;
    state.texture_valid = false;
}

bool fit_texture(int width, int height) {
    if (state.texture && state.texture_width == width && state.texture_height == height) return true;
    if (state.texture) SDL_DestroyTexture(state.texture);
    state.texture = SDL_CreateTexture(state.renderer, state.texture_format, SDL_TEXTUREACCESS_STREAMING,
                                      width, height);
    state.texture_width = width;
    state.texture_height = height;
    state.shown.assign(static_cast<size_t>(width) * height, 0);
    state.texture_valid = false;
    return state.texture != nullptr;
}

// Rows first..last of the frame, inclusive; none when first > last.
struct Rows {
    int first, last;
};

// The band of rows where the frame differs from what the texture holds:
// between two presents a computation changes a few rows, and converting
// and uploading only those is what keeps a present cheap.
Rows changed_rows(const gfx::Frame& frame) {
    if (!state.texture_valid) return {0, frame.height - 1};
    const auto width = static_cast<size_t>(frame.width);
    const auto same = [&](int y) {
        const size_t at = static_cast<size_t>(y) * width;
        return std::memcmp(frame.indices + at, state.shown.data() + at, width) == 0;
    };
    Rows rows{0, frame.height - 1};
    while (rows.first <= rows.last && same(rows.first)) ++rows.first;
    while (rows.last > rows.first && same(rows.last)) --rows.last;
    return rows;
}

// Converts the rows to true colour into the texture and remembers them.
bool upload_rows(const gfx::Frame& frame, Rows rows) {
    const SDL_Rect band{0, rows.first, frame.width, rows.last - rows.first + 1};
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(state.texture, &band, &target, &pitch) != 0) return false;
    const auto width = static_cast<size_t>(frame.width);
    for (int y = rows.first; y <= rows.last; ++y) {
        const uint8_t* source = frame.indices + static_cast<size_t>(y) * width;
        auto* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(target) +
                                              static_cast<size_t>(y - rows.first) * pitch);
        for (size_t x = 0; x < width; ++x) row[x] = state.colours[source[x]];
    }
    SDL_UnlockTexture(state.texture);
    std::copy(frame.indices + static_cast<size_t>(rows.first) * width,
              frame.indices + static_cast<size_t>(rows.last + 1) * width,
              state.shown.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(rows.first) * width));
    state.texture_valid = true;
    return true;
}

void draw_texture() {
    int window_width = 0, window_height = 0;
    SDL_GetRendererOutputSize(state.renderer, &window_width, &window_height);
    const Placement place = place_picture(window_width, window_height, state.texture_width);
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    SDL_SetRenderDrawColor(state.renderer, 0, 0, 0, 255);
    SDL_RenderClear(state.renderer);
    SDL_RenderCopy(state.renderer, state.texture, nullptr, &target);
    if (state.flash_ends_ms != 0) {  // the visual bell: the picture brightened
        SDL_SetRenderDrawBlendMode(state.renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(state.renderer, 255, 255, 255, 112);
        SDL_RenderFillRect(state.renderer, &target);
    }
    SDL_RenderPresent(state.renderer);
}

// A visual bell whose time is over ends with the next picture.
void end_flash_if_over() {
    if (state.flash_ends_ms == 0 || !SDL_TICKS_PASSED(SDL_GetTicks(), state.flash_ends_ms)) return;
    state.flash_ends_ms = 0;
    state.redraw_due = true;
}

}  // namespace

Size first_window_size(int desktop_width, int desktop_height, int frame_width) {
    const int shown_width = frame_width, shown_height = frame_width * 3 / 4;
    const int room_width = desktop_width * 15 / 16, room_height = desktop_height * 15 / 16;
    const int multiple = std::min(room_width / shown_width, room_height / shown_height);
    if (multiple >= 1) return {multiple * shown_width, multiple * shown_height};
    const int width = std::max(1, std::min(room_width, room_height * 4 / 3));
    return {width, std::max(1, width * 3 / 4)};
}

Placement place_picture(int window_width, int window_height, int frame_width) {
    Placement place;
    if (window_width <= 0 || window_height <= 0 || frame_width <= 0) return place;
    // The frame as the monitor shows it: 4:3, as wide as the frame.
    const int shown_width = frame_width, shown_height = frame_width * 3 / 4;
    place.width = std::min(window_width, window_height * 4 / 3);
    place.height = place.width * 3 / 4;
    const int multiple = std::min(window_width / shown_width, window_height / shown_height);
    if (multiple >= 1 && multiple * shown_width * 8 >= place.width * 7) {
        place.width = multiple * shown_width;
        place.height = multiple * shown_height;
    }
    place.x = (window_width - place.width) / 2;
    place.y = (window_height - place.height) / 2;
    return place;
}

Pixel frame_pixel(const Placement& place, int frame_width, int frame_height, int window_x, int window_y) {
    if (place.width <= 0 || place.height <= 0) return {-1, -1};
    // Rounded down, also left of and above the picture.
    const auto scaled = [](int offset, int frame_size, int shown_size) {
        const long long product = static_cast<long long>(offset) * frame_size;
        const long long quotient = product / shown_size;
        return static_cast<int>(product % shown_size < 0 ? quotient - 1 : quotient);
    };
    return {scaled(window_x - place.x, frame_width, place.width),
            scaled(window_y - place.y, frame_height, place.height)};
}

bool open_window() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    state.window = SDL_CreateWindow("TAVIX", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480,
                                    SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (state.window) state.renderer = SDL_CreateRenderer(state.window, -1, 0);
    if (!state.renderer) return false;
    state.texture_format = texture_format_for(state.renderer);
    SDL_StopTextInput();
    SDL_ShowCursor(SDL_DISABLE);  // until the pointer moves
    open_audio();  // whether a bell is heard or seen is known from the start
    return true;
}

void show() {
    if (!state.window) return;
    // The first mode sets the size; after that it is the user's.
    if (!state.shown_once) size_for_first_show();
    state.shown_once = true;
    state.redraw_due = true;
    SDL_ShowWindow(state.window);
    SDL_RaiseWindow(state.window);
}

void present() {
    if (!state.renderer) return;
    const gfx::Frame& frame = gfx::current_frame();
    if (frame.width <= 0 || frame.height <= 0 || !frame.indices) return;
    if (!state.palette_valid || state.palette_serial != frame.palette_serial) convert_palette(frame);
    if (!fit_texture(frame.width, frame.height)) return;
    const Rows rows = changed_rows(frame);
    if (rows.first <= rows.last) {
        if (!upload_rows(frame, rows)) return;
        state.redraw_due = true;
    }
    end_flash_if_over();
    // An unchanged picture stays on the window as it is.
    if (state.redraw_due) draw_texture();
    state.redraw_due = false;
    state.last_present_ms = SDL_GetTicks();
}

void present_if_due() {
    if (SDL_GetTicks() - state.last_present_ms >= progress_interval_ms) present();
}

void set_title(const char* text) {
    if (state.window) SDL_SetWindowTitle(state.window, text);
}

void close() {
    close_audio();
    if (state.texture) SDL_DestroyTexture(state.texture);
    if (state.renderer) SDL_DestroyRenderer(state.renderer);
    if (state.window) SDL_DestroyWindow(state.window);
    state = State();
    SDL_Quit();
}

}  // namespace window
