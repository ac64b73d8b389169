// Loading the window presenter's module on demand, and the calls into it.
#include "platform/host/window_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>

#include "platform/process/program_folder.h"

namespace window_module {
namespace {

constexpr const char* module_file = "libtavix_window.so";
constexpr const char* entry_name = "tavix_window_functions";

const Functions* functions = nullptr;

// Only the program's own places are searched: beside it (the build tree)
// and where it is installed; never the current directory or a path taken
// from the environment.
const Functions* load() {
    const std::filesystem::path folder = program_folder();
    if (folder.empty()) return nullptr;
    for (const char* place : {".", "../lib/tavix"}) {
        const std::string path = (folder / place / module_file).string();
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) continue;
        using Entry = const Functions* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(handle, entry_name));
        const Functions* found = entry ? entry() : nullptr;
        if (found && found->size == sizeof(Functions)) return found;
        dlclose(handle);
    }
    return nullptr;
}

}  // namespace

bool open_hidden() {
    if (!functions) functions = load();
    return functions && functions->open_hidden();
}

void show() { functions->show(); }
void present_if_due() { functions->present_if_due(); }
void pump_events() { functions->pump_events(); }
void wait(int delay_ms) { functions->wait(delay_ms); }
void wait_for_input() { functions->wait_for_input(); }
bool input_queued() { return functions->input_queued(); }
bool pointer_first() { return functions->pointer_first(); }
keyboard::Input take_input() { return functions->take_input(); }
void beep() { functions->beep(); }
void set_title(const char* text) { functions->set_title(text); }
void close() { functions->close(); }
void set_clipboard(const char* text) { functions->set_clipboard(text); }
std::string clipboard_text() { return functions->clipboard_text(); }

}  // namespace window_module
