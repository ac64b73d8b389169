// Command files from outside: both reading passes, without computing.
#include <cstring>

#include "files/command_file.h"
#include "fuzz_scratch.h"
#include "platform/dos/dosfs.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enter_fuzz_scratch_dir(argc, argv,
                           {"File: F.BMP\n\ntype J\nloc -0.7500000000000000 0.1250000000000000 "
                            "2.7500000000000000\npoint 0.2500000000000000 0.5000000000000000\n"
                            "thick 0.3000\nmaxi 100\nmaxp 10\nminr 1\ncolor 2\n"
                            "pal 3  map MY.PAL\nname FIG1\nmode 2\n"});
    // The palette named by the seed's "map MY.PAL" line is written once. Each input then rewrites
    // only C.CMD, so a read that follows pal 3 finds its file.
    write_input("MY.PAL", reinterpret_cast<const uint8_t*>("0,0,252\n"), 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write_input("C.CMD", data, size);
    // Eight bytes beyond output_name_bytes are pre-filled with 'x'. A name left without a
    // terminator inside its buffer then fails the memchr check instead of passing by luck.
    char name[output_name_bytes + 8];
    std::memset(name, 'x', sizeof name);
    // A result of 1 aborts, so the fuzzer keeps that input as a crash.
    if (read_command_file("C.CMD", name) == 1) std::abort();
    // The output name stays a plain name that fits its buffer.
    if (std::memchr(name, '\0', output_name_bytes) == nullptr || !dosfs::is_plain_name(name))
        std::abort();
    return 0;
}
