// The title bar's parts, joined and handed to the window when they change.
#include "platform/host/title.h"

#include "platform/host/session.h"
#include "platform/host/window_module.h"

namespace title {
namespace {

std::string parts[2];
std::string shown = "TAVIX";
bool set_once = false;

std::string joined() {
    std::string line = "TAVIX";
    for (const std::string& part : parts)
        if (!part.empty()) line += " - " + part;
    return line;
}

}  // namespace

void set(Part part, const std::string& text) {
    parts[static_cast<int>(part)] = text;
    set_once = true;
    std::string line = joined();
    if (line == shown) return;
    shown = std::move(line);
    if (host::session().backend == host::Backend::window) window_module::set_title(shown.c_str());
}

std::string text() { return shown; }

bool ever_set() { return set_once; }

}  // namespace title
