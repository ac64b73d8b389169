// The batch mode: the figure a command file describes, computed and saved.
#pragma once

// 0 after a batch run; 1 when the command file cannot be opened, its mode
// cannot be shown or the figure cannot be saved.
int run_command_file(const char* name);

// Reads a command file into the figure record as a batch run does, with its
// messages: 0 when read, else the run's exit status (1 the file cannot be
// opened, 255 a palette line that cannot be used).
int load_command_file(const char* name, char* output_name);
