#include "poster/output_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr int temporaries = 100;  // NAME.~0 to NAME.~99
constexpr int link_hops = 40;     // as the kernel's limit for a path

std::string temporary_name(const std::string& final_name, int n) {
    return final_name + ".~" + std::to_string(n);
}

// The file a chain of symbolic links ends at (the path itself when it is not
// a link); a link's relative target is taken from the link's folder.
std::string follow_links(const std::string& path) {
    fs::path p = path;
    std::error_code error;
    for (int hop = 0; hop < link_hops && fs::is_symlink(fs::symlink_status(p, error)); ++hop) {
        const fs::path target = fs::read_symlink(p, error);
        if (error) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return p.string();
}

bool starts_as_png(int fd) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char start[8];
    const ssize_t got = pread(fd, start, sizeof start, 0);
    return got == 0 || (got == sizeof start && std::memcmp(start, signature, sizeof start) == 0);
}

}  // namespace

OutputFile::OutputFile(const std::string& path) {
    struct stat there {};
    const bool exists = stat(path.c_str(), &there) == 0;  // through any links
    if (exists && (S_ISCHR(there.st_mode) || S_ISFIFO(there.st_mode))) {
        fd_ = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) fail(errno);
        return;
    }
    if (exists && !S_ISREG(there.st_mode)) {
        own_problem_ = S_ISDIR(there.st_mode) ? "a folder" : "not a regular file, a character device or a FIFO";
        return;
    }
    // Exclusive creation: never reuse a file that is already there. The lock
    // tells later runs that this temporary file is in use.
    final_name_ = follow_links(path);
    for (int n = 0; n < temporaries && fd_ < 0; ++n) {
        temp_name_ = temporary_name(final_name_, n);
        fd_ = open(temp_name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
        fail(errno);
        temp_name_.clear();
        return;
    }
    flock(fd_, LOCK_EX);
}

OutputFile::~OutputFile() {
    if (fd_ < 0) return;
    close(fd_);
    if (!temp_name_.empty()) unlink(temp_name_.c_str());
}

bool OutputFile::fail(int error) {
    if (error_ == 0 && !own_problem_) error_ = error;
    return false;
}

bool OutputFile::write(const void* data, size_t bytes) {
    if (fd_ < 0 || error_ != 0) return false;
    const char* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t n = ::write(fd_, p, bytes);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : EIO);
        p += n;
        bytes -= static_cast<size_t>(n);
    }
    return true;
}

bool OutputFile::commit() {
    if (fd_ < 0) return false;
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) fail(errno);
    if (temp_name_.empty()) return error_ == 0;
    if (error_ == 0 && rename(temp_name_.c_str(), final_name_.c_str()) != 0) fail(errno);
    if (error_ != 0) unlink(temp_name_.c_str());
    return error_ == 0;
}

std::string OutputFile::problem() const {
    if (own_problem_) return own_problem_;
    return error_ != 0 ? std::strerror(error_) : "";
}

void remove_stale_temporaries(const std::string& path) {
    const std::string final_name = follow_links(path);
    for (int n = 0; n < temporaries; ++n) {
        const std::string name = temporary_name(final_name, n);
        const int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat file {};
        // A run holds its temporary file locked from just after creating
        // it; only an unlocked PNG (or empty file) is left over. Another
        // program's temporary file of that name is left alone.
        if (fstat(fd, &file) == 0 && S_ISREG(file.st_mode) &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 && starts_as_png(fd))
            unlink(name.c_str());
        close(fd);
    }
}
