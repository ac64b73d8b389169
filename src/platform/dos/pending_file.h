// A file written whole or not at all: the bytes go to a temporary file beside
// the final name, which is renamed into place only when every byte arrived.
#pragma once

#include <cstdio>
#include <string>

class PendingFile {
public:
    // Creates the temporary file for `final_name` (binary: no translation).
    explicit PendingFile(const char* final_name);
    ~PendingFile();  // an uncommitted file is closed and removed
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool is_open() const { return file_ != nullptr; }
    bool write(const void* data, size_t bytes);
    // Flushes, closes and renames into place. False (and nothing under the
    // final name) when any write, the close or the rename failed.
    bool commit();

private:
    std::string final_name_, temp_name_;
    FILE* file_ = nullptr;
    bool failed_ = false;
};

// Removes the temporary file of the PendingFile being written now, if any:
// for a signal handler that ends the program (async-signal-safe).
void remove_pending_file_now();
