// The current directory as DOS shows it to the system.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace dosfs {

// Names of the directory entries matching a DOS wildcard pattern ("*.BMP"),
// compared without regard to case; hidden files and subdirectories included.
// At most `capacity` names, in the order the directory gives them.
std::vector<std::string> find_files(const char* pattern, size_t capacity);

// Whether a file of this name can be opened for reading.
bool file_exists(const char* name);

// fopen as DOS does it: a directory cannot be opened as a file.
std::FILE* open_file(const char* name, const char* mode);

// Whether a name from outside (a command file, a figure file) is a plain
// file name in the current directory: no path separator, no drive, not "." or "..".
bool is_plain_name(const char* name);

}  // namespace dosfs
