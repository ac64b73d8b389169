// The batch mode: the figure a command file describes, computed and saved.
#pragma once

// 0 after a batch run; 1 when the command file cannot be opened, its mode
// cannot be shown or the figure cannot be saved.
int run_command_file(const char* name);
