// Shared set-up of the fuzz targets: a scratch directory as the current
// directory (the readers work on files there), the headless display and
// every video mode usable.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/host.h"
#include "shell/screen.h"

inline void enter_fuzz_scratch_dir() {
    char pattern[] = "/tmp/tavix-fuzz-XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
    host::start_headless(nullptr);
    for (int16_t& status : mode_status) status = mode_usable;
}

inline void write_input(const char* name, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(name, "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}
