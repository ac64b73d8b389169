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

#include "platform/host/host.h"
#include "screen/screen.h"

// The corpus directories and crash files named relative to where the fuzzer
// started must stay there once the current directory has changed: the
// arguments become absolute paths, and crash files go to the start directory.
// `extra` flags are added behind them.
inline void keep_paths_absolute(int* argc, char*** argv, const std::vector<std::string>& extra) {
    static std::vector<std::string> strings;
    static std::vector<char*> pointers;
    char here[4096];
    if (!getcwd(here, sizeof here)) std::abort();
    for (int k = 0; k < *argc; ++k) {
        const std::string arg = (*argv)[k];
        strings.push_back(k > 0 && arg[0] != '-' && arg[0] != '/' ? std::string(here) + "/" + arg : arg);
    }
    strings.push_back(std::string("-artifact_prefix=") + here + "/");
    strings.insert(strings.end(), extra.begin(), extra.end());
    for (std::string& arg : strings) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(strings.size());
    *argv = pointers.data();
}

inline void write_input(const char* name, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(name, "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

// Moves into a fresh scratch directory, removed at exit. `seeds` are inputs
// that reach past the first checks of the reader (a valid header, a typical
// line); they are handed to the fuzzer as a seed corpus, so that even a short
// run with an empty corpus works on inputs of the right shape.
inline void enter_fuzz_scratch_dir(int* argc, char*** argv,
                                   const std::vector<std::string>& seeds = {}) {
    char pattern[] = "/tmp/tavix-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    static std::string scratch = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    });
    std::string seed_list;
    for (size_t k = 0; k < seeds.size(); ++k) {
        const std::string path = scratch + "/seed_" + std::to_string(k);
        write_input(path.c_str(), reinterpret_cast<const uint8_t*>(seeds[k].data()), seeds[k].size());
        seed_list += (k > 0 ? "," : "") + path;
    }
    std::vector<std::string> extra;
    if (!seed_list.empty()) extra.push_back("-seed_inputs=" + seed_list);
    keep_paths_absolute(argc, argv, extra);
    if (chdir(scratch.c_str()) != 0) std::abort();
    host::start_headless(nullptr);
    for (int16_t& status : mode_status) status = mode_usable;
}
