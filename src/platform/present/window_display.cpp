// The connection to the user's display. SDL, left to itself, tries every
// video driver it has and ends on its off-screen one when the display does
// not answer: the program would then run on in a window nobody sees. Only
// the drivers of the displays the environment names are tried, a failed
// connection is tried again shortly (a display under load may refuse a
// client for a moment), and when none succeeds the reason is said.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/present/window_presenter.h"

namespace window {
namespace {

constexpr int connect_tries = 3;
constexpr Uint32 retry_pause_ms = 500;

const char* named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? value : nullptr;
}

// The display in words, for the message when it cannot be opened.
std::string display_in_words(const char* x_display, const char* wayland_display) {
    std::string words;
    if (x_display) words = std::string("display ") + x_display;
    if (x_display && wayland_display) words += " or ";
    if (wayland_display) words += std::string("Wayland display ") + wayland_display;
    return words.empty() ? "the console" : words;
}

}  // namespace

std::string display_drivers(const char* x_display, const char* wayland_display) {
    if (!x_display && !wayland_display) return "kmsdrm";  // the console's own display
    std::string drivers = x_display ? "x11" : "";
    if (wayland_display) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

bool connect_display() {
    // SDL_VIDEODRIVER in the environment overrides this hint: that is how a
    // test asks for the dummy driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, display_drivers(named("DISPLAY"), named("WAYLAND_DISPLAY")).c_str());
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

bool open_hidden_with(bool (*connect)()) {
    std::string reason;
    for (int attempt = 1; attempt <= connect_tries; ++attempt) {
        if (attempt > 1) SDL_Delay(retry_pause_ms);
        if (connect() && open_window()) return true;
        reason = SDL_GetError();  // before close(), which clears it
        close();
    }
    std::fprintf(stderr, "tavix: cannot open a window on %s: %s\n",
                 display_in_words(named("DISPLAY"), named("WAYLAND_DISPLAY")).c_str(), reason.c_str());
    return false;
}

bool open_hidden() { return open_hidden_with(connect_display); }

}  // namespace window
