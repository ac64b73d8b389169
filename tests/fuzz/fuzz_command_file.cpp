// Command files from outside: both reading passes, without computing.
#include <cstring>

#include "files/command_file.h"
#include "fuzz_scratch.h"
#include "platform/dosfs.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enter_fuzz_scratch_dir(argc, argv);
    write_input("MY.PAL", reinterpret_cast<const uint8_t*>("0,0,252\n"), 8);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    write_input("C.CMD", data, size);
    char name[output_name_bytes + 8];
    std::memset(name, 'x', sizeof name);
    if (read_command_file("C.CMD", name) == 1) std::abort();
    // The output name stays a plain name that fits its buffer.
    if (std::memchr(name, '\0', output_name_bytes) == nullptr || !dosfs::is_plain_name(name))
        std::abort();
    return 0;
}
