// The current directory as DOS showed it: wildcard search without regard
// to case, every kind of entry, in the order the directory gives them.
#include "platform/dos/dosfs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <memory>

namespace dosfs {
namespace {

bool same_letter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

// '*' stands for any run of characters, '?' for exactly one.
bool wildcard_match(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') {
        for (const char* rest = name;; ++rest) {
            if (wildcard_match(pattern + 1, rest)) return true;
            if (*rest == '\0') return false;
        }
    }
    if (*name == '\0') return false;
    if (*pattern != '?' && !same_letter(*pattern, *name)) return false;
    return wildcard_match(pattern + 1, name + 1);
}

// As on DOS, "NAME.*" also finds NAME without an extension.
bool dos_match(const char* pattern, const char* name) {
    if (wildcard_match(pattern, name)) return true;
    const size_t length = std::strlen(pattern);
    if (length < 2 || std::strcmp(pattern + length - 2, ".*") != 0 || std::strchr(name, '.'))
        return false;
    return wildcard_match(std::string(pattern, length - 2).c_str(), name);
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

std::vector<std::string> find_files(const char* pattern, size_t capacity) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, DirCloser> dir(opendir("."));
    if (!dir) return names;
    while (names.size() < capacity) {
        const dirent* entry = readdir(dir.get());
        if (!entry) break;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (dos_match(pattern, name)) names.emplace_back(name);
    }
    return names;
}

// Opening without O_NONBLOCK would wait for a writer on a named pipe; once
// the file is known to be a regular one, reads block as usual again.
std::FILE* open_file(const char* name, const char* mode) {
    const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat status;
    const int flags = fcntl(fd, F_GETFL);
    std::FILE* file = nullptr;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && flags != -1 &&
        fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0)
        file = fdopen(fd, mode);
    if (!file) close(fd);
    return file;
}

std::FILE* open_given_file(const char* name) {
    std::FILE* file = std::fopen(name, "r");
    struct stat status;
    if (file && (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode))) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

bool file_exists(const char* name) { return access(name, R_OK) == 0; }

bool is_plain_name(const char* name) {
    if (name == nullptr || *name == '\0') return false;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
    return std::strpbrk(name, "/\\:") == nullptr;
}

}  // namespace dosfs
