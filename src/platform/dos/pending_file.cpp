#include "platform/dos/pending_file.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {

// The temporary file being written, where a signal handler can find it.
char pending_name[4096];
volatile sig_atomic_t pending = 0;

void register_pending(const std::string& name) {
    if (name.size() >= sizeof pending_name) return;
    std::memcpy(pending_name, name.c_str(), name.size() + 1);
    pending = 1;
}

}  // namespace

void remove_pending_file_now() {
    if (pending) unlink(pending_name);
}

PendingFile::PendingFile(const char* final_name) : final_name_(final_name) {
    // "x": never reuse a file that is already there (another run's leftover).
    for (int n = 0; n < 100 && !file_; ++n) {
        temp_name_ = final_name_ + ".~" + std::to_string(n);
        file_ = std::fopen(temp_name_.c_str(), "wbx");
    }
    if (file_) register_pending(temp_name_);
}

PendingFile::~PendingFile() {
    if (!file_) return;
    std::fclose(file_);
    std::remove(temp_name_.c_str());
    pending = 0;
}

bool PendingFile::write(const void* data, size_t bytes) {
    if (!file_ || failed_) return false;
    if (bytes > 0 && std::fwrite(data, 1, bytes, file_) != bytes) failed_ = true;
    return !failed_;
}

bool PendingFile::commit() {
    if (!file_) return false;
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    const bool renamed = !failed_ && flushed && closed &&
                         std::rename(temp_name_.c_str(), final_name_.c_str()) == 0;
    if (!renamed) std::remove(temp_name_.c_str());
    pending = 0;  // only now: an interrupt before this still finds the name
    return renamed;
}
