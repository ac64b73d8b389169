// The display check at start-up: warnings about unsuitable displays, the
// probe of the six modes, and the default mode from bmpscrn.cfg.
#include "shell/display_check.h"

#include "platform/host/console.h"
#include "platform/host/host.h"
#include "platform/host/keyboard.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"
#include "shell/config_file.h"
#include "shell/mode_selection.h"

namespace {

constexpr int key_enter = 13;

const char* adapter_name(int code) {
    static const char* const names[] = {
        "Unknown adapter/monitor type",        "Monochrome display/printer adapter",
        "Color/graphics monitor adapter",      "Hercules monochrome adapter card",
        "PS/2 Model 30 monitor",               "Enhanced graphics video board (EGA)",
        "Vector graphics video board (VGA)",   "Super VGA video board (SVGA)",
    };
    return code >= 0 && code < 8 ? names[code] : names[0];
}

const char* monitor_name(int code) {
    static const char* const names[] = {
        "Unknown monitor type",     "Regular monochrome monitor", "Regular color monitor",
        "Enhanced color monitor",   "Unknown monitor type",       "Analog monochrome monitor",
        "Analog color monitor",
    };
    return code >= 0 && code < 7 ? names[code] : names[0];
}

// Ends the program unless the user answers the warning with Enter (one
// read: a function key answers with its 0).
void continue_only_on_enter() {
    console::flush_out();
    if (keyboard::read_raw() != key_enter) host::exit_program(-1);
}

// EGA, VGA and Super VGA boards with an enhanced or analog monitor pass
// without a word.
void warn_about_display(int adapter, int monitor) {
    if (adapter == -1) {
        console::out("\n\n\tYour system reports that you have no display device");
        console::out("\n\tPress any key to exit or Enter to continue");
        continue_only_on_enter();
    }
    if (adapter >= 5 && (monitor == 3 || monitor >= 5)) return;
    console::out("\n\n\tYour system reports that you have a\n");
    console::out("\n\t%s\n", adapter_name(adapter));
    console::out("\n\tand a(n) %s.\n\n", monitor_name(monitor));
    console::out("\tThis program supports only VGA and SVGA\n");
    console::out("\tgraphics boards with compatible monitors.\n\n");
    console::out("\tYou should therefore probably exit the program,\n");
    console::out("\trather than continue to attempt to run it.\n\n");
    console::out("\tPress Enter to continue or any key to exit\n\n");
    continue_only_on_enter();
}

// Marks every mode that can be set and then reports a pixel size; the
// display stays in the last mode tried. True when any mode works.
bool probe_modes() {
    bool any = false;
    for (int i = 0; i < mode_count; ++i) {
        if (!gfx::set_video_mode(mode_table[i])) continue;
        gfx::VideoConfig config;
        gfx::get_video_config(config);
        if (config.x_pixels != 0 && config.y_pixels != 0) {
            mode_status[i] = mode_usable;
            any = true;
        }
    }
    return any;
}

// A number outside the table counts as an unsupported mode.
bool take_mode_from_config() {
    const int mode = read_config_mode();
    const int position = mode_index(mode);
    if (position < 0 || mode_status[position] != mode_usable) return false;
    default_mode = mode_table[position];
    return true;
}

}  // namespace

int check_display(int from_options) {
    if (from_options) return select_default_mode(from_options);
    gfx::VideoConfig config;
    gfx::get_video_config(config);
    warn_about_display(config.adapter, config.monitor);
    if (!probe_modes()) {
        set_mode(-1);
        return -1;
    }
    if (take_mode_from_config()) return 0;
    return select_default_mode(0);
}
