// Where the running program lives, read from its own path at run time, so
// that build trees, staged, DESTDIR and unpacked-package trees all work as
// installed ones do.
#pragma once

#include <filesystem>

// The folder of the running binary; empty when it cannot be told.
std::filesystem::path program_folder();
