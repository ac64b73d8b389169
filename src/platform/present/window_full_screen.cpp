// Full screen on Alt+Enter. SDL asks the window manager for it; on an X
// display without a window manager that follows the desktop's conventions
// (Xvfb, a bare X server) nobody answers, the window keeps its size, and
// SDL, taking the change for done, would draw the picture at the size of
// the screen, cropped by the window. There the window is made to cover the
// screen by hand, and Alt+Enter again gives it back its place.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include "platform/present/window_state.h"

namespace window {
namespace {

// Whether the window manager of the window's X display supports the
// desktop's conventions (_NET_SUPPORTING_WM_CHECK on the root window): those
// that do take full-screen requests. On other displays SDL's way holds.
bool window_manager_takes_full_screen() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(state.window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &left, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return found;
}

void toggle_by_hand() {
    SDL_Rect& place_before = state.place_before_full_screen;
    if (place_before.w > 0) {
        SDL_SetWindowSize(state.window, place_before.w, place_before.h);
        SDL_SetWindowPosition(state.window, place_before.x, place_before.y);
        place_before = SDL_Rect{};
        return;
    }
    SDL_Rect screen;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(state.window), &screen) != 0) return;
    SDL_GetWindowPosition(state.window, &place_before.x, &place_before.y);
    SDL_GetWindowSize(state.window, &place_before.w, &place_before.h);
    SDL_SetWindowPosition(state.window, screen.x, screen.y);
    SDL_SetWindowSize(state.window, screen.w, screen.h);
}

}  // namespace

void toggle_full_screen() {
    if (state.place_before_full_screen.w > 0 || !window_manager_takes_full_screen()) return toggle_by_hand();
    const bool full = (SDL_GetWindowFlags(state.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(state.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace window
