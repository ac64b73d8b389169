// The clipboard: the window's, or the program's own without a window.
#include "platform/host/clipboard.h"

#include "platform/host/session.h"
#include "platform/host/window_module.h"

namespace clipboard {
namespace {

std::string own_text;

bool in_window() { return host::session().backend == host::Backend::window; }

}  // namespace

void put(const std::string& text) {
    if (in_window())
        window_module::set_clipboard(text.c_str());
    else
        own_text = text;
}

std::string text() { return in_window() ? window_module::clipboard_text() : own_text; }

}  // namespace clipboard
