// Reading and writing bmpscrn.cfg.
#include "shell/config_file.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/dos/dosfs.h"

namespace {

constexpr char signature[] = "TAVF0.97";  // also opens every figure file
constexpr char temporary_name[] = "bmpscrn.$$$";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

int read_config_mode() {
    unsigned char record[config_file_bytes];
    {
        const File file(dosfs::open_file(config_file_name, "rb"));
        if (!file || std::fread(record, 1, sizeof record, file.get()) != sizeof record) return -1;
    }
    if (std::memcmp(record, signature, 4) != 0 || std::memcmp(record + 6, signature + 4, 4) != 0)
        return -1;
    return static_cast<int16_t>(record[4] | record[5] << 8);
}

// The record goes to a temporary file that replaces bmpscrn.cfg only once it
// is complete, so a full disk never leaves a half-written configuration.
int write_config_mode(int16_t mode) {
    unsigned char record[config_file_bytes];
    std::memcpy(record, signature, 4);
    record[4] = static_cast<unsigned char>(mode & 0xFF);
    record[5] = static_cast<unsigned char>(mode >> 8 & 0xFF);
    std::memcpy(record + 6, signature + 4, 4);

    std::remove(temporary_name);  // a leftover of an interrupted run
    File file(std::fopen(temporary_name, "wbx"));
    if (!file) return -1;
    const bool written = std::fwrite(record, 1, sizeof record, file.get()) == sizeof record;
    const bool closed = std::fclose(file.release()) == 0;  // the data reach the disk here
    if (written && closed && std::rename(temporary_name, config_file_name) == 0) return 0;
    std::remove(temporary_name);
    return -1;
}
