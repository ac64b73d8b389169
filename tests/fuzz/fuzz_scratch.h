// Shared set-up of the fuzz targets: a scratch directory as the current
// directory (the readers work on files there), the headless display and
// every video mode usable.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host.h"
#include "shell/screen.h"

// The corpus directories and crash files named relative to where the fuzzer
// started must stay there once the current directory has changed: the
// arguments become absolute paths, and crash files go to the start directory.
inline void keep_paths_absolute(int* argc, char*** argv) {
    static std::vector<std::string> strings;
    static std::vector<char*> pointers;
    char here[4096];
    if (!getcwd(here, sizeof here)) std::abort();
    for (int k = 0; k < *argc; ++k) {
        const std::string arg = (*argv)[k];
        strings.push_back(k > 0 && arg[0] != '-' && arg[0] != '/' ? std::string(here) + "/" + arg : arg);
    }
    strings.push_back(std::string("-artifact_prefix=") + here + "/");
    for (std::string& arg : strings) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(strings.size());
    *argv = pointers.data();
}

inline void enter_fuzz_scratch_dir(int* argc, char*** argv) {
    keep_paths_absolute(argc, argv);
    char pattern[] = "/tmp/tavix-fuzz-XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
    static std::string scratch = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    });
    host::start_headless(nullptr);
    for (int16_t& status : mode_status) status = mode_usable;
}

inline void write_input(const char* name, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(name, "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}
