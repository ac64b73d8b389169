/*
 * Writes a file under a temporary name beside its final one. The constructor opens the first free
 * name of up to 100 candidates, write latches any short write, commit renames the file into place,
 * and the destructor removes a file that was never committed.
 */
#include "platform/pending_file.h"

PendingFile::PendingFile(const char* final_name) : final_name_(final_name) {
    // "x": never reuse a file that is already there (another run's leftover).
    for (int n = 0; n < 100 && !file_; ++n) {
        temp_name_ = final_name_ + ".~" + std::to_string(n);
        file_ = std::fopen(temp_name_.c_str(), "wbx");
    }
}

PendingFile::~PendingFile() {
    if (!file_) return;
    std::fclose(file_);
    std::remove(temp_name_.c_str());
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
    // Any failure, including an earlier short write, removes the temporary file and returns false.
    if (failed_ || !flushed || !closed ||
        std::rename(temp_name_.c_str(), final_name_.c_str()) != 0) {
        std::remove(temp_name_.c_str());
        return false;
    }
    return true;
}
