// platform/process: facts of the running process that the rest reads: the
// cores it may compute on, the folder its binary lives in, the timing of its
// start. Uses nothing of the system.
//
// Where the running program lives, read from its own path at run time, so
// that build trees, staged, DESTDIR and unpacked-package trees all work as
// installed ones do.
#pragma once

#include <filesystem>

// The folder of the running binary; empty when it cannot be told.
std::filesystem::path program_folder();
