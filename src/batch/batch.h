// The batch mode: the figure a command file describes, computed and saved.
#pragma once

int run_command_file(const char* name);  // 0 after a batch run, 1 cannot open
