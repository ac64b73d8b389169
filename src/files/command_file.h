// Command files: reading them for a batch run, and writing one for a figure.
#pragma once

void write_command_file(const char* figure_file_name);

// The output name of a command file: a DOS base name of at most 8 characters.
constexpr int output_name_bytes = 9;

// The reading passes of a batch run without the computation: the figure's
// type, its defaults and then every keyword line into fig, default_mode and
// `output_name` (output_name_bytes). 0 read, 1 the file cannot be opened,
// -1 a palette line naming palette 3 that cannot be used.
int read_command_file(const char* name, char* output_name);
