// Where a picture goes. A regular file, or a name not yet taken, is written
// under a temporary name beside it and renamed into place only when every
// byte arrived; a character device or a FIFO (/dev/null, a terminal, a pipe)
// is written directly, since a rename would replace the device itself; a
// symbolic link is followed to the file it names, and the picture is renamed
// into place beside that file.
#pragma once

#include <cstddef>
#include <string>

class OutputFile {
public:
    explicit OutputFile(const std::string& path);
    ~OutputFile();  // an uncommitted temporary file is removed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool is_open() const { return fd_ >= 0; }
    bool write(const void* data, size_t bytes);
    // Closes and, for a regular file, renames into place. False (and nothing
    // new under the final name) when anything failed.
    bool commit();
    // The system's reason for the first failure; empty when none.
    std::string problem() const;

private:
    bool fail(int error);

    std::string final_name_, temp_name_;  // temp_name_ empty: written directly
    int fd_ = -1;
    int error_ = 0;
    const char* own_problem_ = nullptr;  // a failure the system has no errno for
};

// Removes the temporary files that an earlier run writing `path` left when it
// was killed outright (no run holds them any more).
void remove_stale_temporaries(const std::string& path);
