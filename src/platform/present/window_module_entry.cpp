// The window module's entry point: the presenter's functions in the table
// the program looks up when it loads the module.
#include "platform/host/window_module.h"
#include "platform/present/window_presenter.h"

extern "C" __attribute__((visibility("default"))) const window_module::Functions* tavix_window_functions() {
    static const window_module::Functions table{
        sizeof(window_module::Functions), window::open_hidden,  window::show,
        window::present_if_due,           window::pump_events,  window::wait,
        window::wait_for_input,           window::input_queued, window::pointer_first,
        window::take_input,               window::beep,         window::set_title,
        window::close,                    window::set_clipboard, window::clipboard_text,
    };
    return &table;
}
