// The state of one run that the platform's own files share: the backend,
// the key script, where snapshots go, the bell count and whether console
// output goes to the screen. Not for the system's code.
#pragma once

#include <memory>
#include <string>

#include "platform/host/host.h"
#include "platform/host/key_script.h"

namespace host {

struct Session {
    Backend backend = Backend::none;
    std::unique_ptr<KeyScript> script;  // null: keys from the keyboard
    bool keyboard_took_over = false;    // the window's script was used up
    bool snapshots = false;             // snapshots and the bell count are written
    std::string snapshot_dir = ".";
    long bells = 0;
    bool screen_open = false;           // console output goes to the text cells
};

Session& session();

// Every character 7 written to the console: counted, and heard in the window.
void ring_bell();

// Writes DIR/NAME.png, DIR/NAME.txt and the bell count.
void take_snapshot(const std::string& name);
void write_bell_count();

// The program waits for a key and the script has none left: in the window
// the keyboard takes over; otherwise the snapshot "final", a message and
// exit status 3.
void script_used_up();

}  // namespace host
