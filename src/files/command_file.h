// Command files and the batch mode.
#pragma once

void write_command_file(const char* figure_file_name);
int run_command_file(const char* name);  // 0 after a batch run, 1 cannot open
