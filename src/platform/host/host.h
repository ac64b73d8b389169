// platform/host: the session on the host: which backend shows the screens,
// the keyboard and its key scripts, the clock, the console, the terminal's
// keys, the batch run's progress line, the title bar and the loader of the
// window module. Uses platform/process, platform/dos and platform/kit.
//
// The process around the system: which display backend runs (TAVIX_VIDEO),
// where keys come from (TAVIX_KEYS), snapshots (TAVIX_SNAPSHOT_DIR), the
// window, progress while computing, and the end of the program.
#pragma once

namespace host {

enum class Backend { window, headless, none };

// Chooses the backend: TAVIX_VIDEO, else a window when a display is named
// (DISPLAY, WAYLAND_DISPLAY) and can be opened, else `none` (interactive)
// or `headless` (batch). A batch run ends at once on Ctrl+C, with status
// 130.
void init(bool batch_mode);
Backend backend();

// The bells rung so far (every character 7 written to the console).
long bells_rung();

// For tests inside one process: the headless display with keys from a key
// script (the syntax of TAVIX_KEYS), snapshots to `snapshot_dir` (or none).
void start_headless(const char* key_script, const char* snapshot_dir = nullptr);

// The graphics kit reports every mode change; the first one opens the
// screen (the window), after which console output goes to the text cells.
void on_mode_set();

// The program has restored its start-up mode for the last time: console
// output goes to the process's streams from now on.
void close_screen();

// Writes the bell count, closes the window and ends the process.
[[noreturn]] void exit_program(int status);

// Called between rows of long computations: shows the screen in the window
// at most every 50 ms; in a batch run on a terminal without a window, a
// progress line on standard error; otherwise nothing.
void progress();
// A computation watched at a slow pace: show_frame shows the screen in the
// window now, and has a key script take the snapshots that follow a <hit:>
// key it has given; pause waits in the window (taking input) or, without
// one, sleeps; headless it takes no time. A key script does not count the
// pause as a wait.
void show_frame();
void pause(int delay_ms);

// The computation is over: the progress line goes.
void end_progress();

}  // namespace host
