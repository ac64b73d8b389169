// platform/present: the presenters that show the kit's frame: the window
// module (libtavix_window.so, the only code that uses SDL) and snapshots of
// the screen for tests. Uses every room of platform below it.
//
// The window backend: an SDL2 window that shows the current frame and the
// keyboard of that window. SDL stays behind this header (and the window_*
// files that implement it).
#pragma once

#include <string>

#include "platform/host/keyboard.h"

namespace window {

// Connects to the display and creates the window, still hidden. The
// connection is tried up to three times over about a second; then the display
// and the window library's reason are reported on standard error, nothing
// is left initialised, and the result is false.
bool open_hidden();
// The same with `connect` in place of connect_display (for tests).
bool open_hidden_with(bool (*connect)());
// Initialises SDL video on a driver of the displays named (x11 for an X
// display, wayland for a Wayland one, kmsdrm, the console, when neither
// is named), never on an off-screen driver unless SDL_VIDEODRIVER names
// one; false with SDL's error set when that fails.
bool connect_display();
// The SDL video drivers for the displays named: a comma-separated list.
std::string display_drivers(const char* x_display, const char* wayland_display);
// Creates the hidden window and its renderer on the connected display;
// false with SDL's error set when that fails (close() then cleans up).
bool open_window();
// Shows the window (at the first mode change); the first time at the first
// size for the current frame (first_window_size), later at the user's.
void show();
// Draws the current frame into the window now.
void present();
// Presents when the last present is at least 50 ms old: called between
// rows of a computation.
void present_if_due();
// Handles the events that are there without waiting: keys and the mouse go
// to the input queue, closing the window ends the program.
void pump_events();
// Presents, then sleeps on events for up to `delay_ms`, handling them.
void wait(int delay_ms);
// Presents, then sleeps on events until a key or a pointer event is queued.
void wait_for_input();
bool input_queued();
bool pointer_first();  // the next input of the queue is a pointer event
// The next input of the queue (an extended key gives 0, then the scan code).
keyboard::Input take_input();
// A short beep and a short silence; nothing when about a second of bells
// is already waiting to be heard. Without an audio device (probed once, when
// the window opens) a short flash of the picture instead.
void beep();
int queued_sound_ms();  // the sound waiting in the bell queue
// The desktop's clipboard, as text.
void set_clipboard(const char* text);
std::string clipboard_text();
// The window's title bar.
void set_title(const char* text);
// Closes the window and SDL.
void close();

// The window's size when it is first shown: the largest whole multiple of
// the frame as the monitor shows it (4:3, as wide as the frame) that fits in
// 15/16 of the usable desktop, or, when even the frame does not, the largest
// 4:3 size that does.
struct Size {
    int width = 0, height = 0;
};
Size first_window_size(int desktop_width, int desktop_height, int frame_width);

// Where a frame goes in a window of the given size. The picture keeps the
// monitor's 4:3 shape (the 640 x 400 text mode is stretched to it, as on a
// VGA monitor) and is centred; it is shown at a whole multiple of the
// frame's size when such a multiple fills most of the window (sharp
// pixels), else scaled to fill the window's height or width.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
};
Placement place_picture(int window_width, int window_height, int frame_width);

// The frame's pixel under a point of the window (in the window's drawing
// pixels) when the frame is shown at `place`; points beyond the picture
// (the letterbox, outside the window) give pixels beyond the frame's edges.
struct Pixel {
    int x = 0, y = 0;
};
Pixel frame_pixel(const Placement& place, int frame_width, int frame_height, int window_x, int window_y);

}  // namespace window
