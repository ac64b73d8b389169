// bmpscrn.cfg: the default video mode between the two halves of the figure
// files' signature, 10 bytes in the current directory.
#pragma once

#include <cstdint>

constexpr const char* config_file_name = "bmpscrn.cfg";
constexpr int config_file_bytes = 10;

// The mode number of a valid file (both signature halves match), or -1 when
// the file is missing, shorter than 10 bytes or has a wrong signature. The
// number itself is not checked against the mode table.
int read_config_mode();

// Writes the 10 bytes for `mode`, replacing the file as a whole: a failed
// write leaves the earlier file (or none) in place. 0 done, -1 failed.
int write_config_mode(int16_t mode);
