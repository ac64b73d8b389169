// The screen on which the user picks the default video mode and may save it
// in bmpscrn.cfg.
#pragma once

// from_options = 0: the start-up form; otherwise the options form, which
// shows the current default mode. 0 a usable mode chosen, -1 Esc or the
// choice could not be saved.
int select_default_mode(int from_options);
