// The window presenter (window_presenter.h) is a module of its own,
// libtavix_window.so, loaded only when a window is to be opened: a run
// without a display never loads the window library or anything it needs.
// The module is looked for beside the program and in ../lib/tavix/ from it;
// when it cannot be loaded, the program runs as when no display can be
// opened.
#pragma once

#include <string>

#include "platform/host/keyboard.h"

namespace window_module {

// The presenter's functions that the program calls, as the module hands
// them over. `size` guards against a module of another build.
struct Functions {
    unsigned size;
    bool (*open_hidden)();
    void (*show)();
    void (*present_if_due)();
    void (*pump_events)();
    void (*wait)(int delay_ms);
    void (*wait_for_input)();
    bool (*input_queued)();
    bool (*pointer_first)();
    keyboard::Input (*take_input)();
    void (*beep)();
    void (*set_title)(const char* text);
    void (*close)();
    void (*set_clipboard)(const char* text);
    std::string (*clipboard_text)();
};

// Loads the module and opens the hidden window; false when either fails.
// The other calls are for after a successful open_hidden.
bool open_hidden();
void show();
void present_if_due();
void pump_events();
void wait(int delay_ms);
void wait_for_input();
bool input_queued();
bool pointer_first();
keyboard::Input take_input();
void beep();
void set_title(const char* text);
void close();
void set_clipboard(const char* text);
std::string clipboard_text();

}  // namespace window_module

// The module's one entry point, found by name when it is loaded.
extern "C" const window_module::Functions* tavix_window_functions();
