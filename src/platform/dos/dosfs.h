// platform/dos: the DOS and BIOS services the system was written against,
// served from Linux: the current directory and 8.3 names, files written whole
// or not at all, the help's data path, the printer port and the spooler
// behind it, the video BIOS text services, the mouse driver's pointer, the
// code page 437 and scanf-like number reading. Uses platform/process.
//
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

// Opens a file that the program finds by name or in a list, for reading
// ("r" or "rb"): only a regular file opens. Its type is checked before
// anything is read and without waiting, so a directory, a named pipe or a
// device of that name counts as a file that cannot be opened.
std::FILE* open_file(const char* name, const char* mode);

// Opens, for reading as text, a file that the user named on the command
// line, as given: a named pipe or a process substitution opens too (and may
// wait for its writer). Only a directory is refused: it is no file.
std::FILE* open_given_file(const char* name);

// Whether a name from outside (a command file, a figure file) is a plain
// file name in the current directory: no path separator, no drive, not "." or "..".
bool is_plain_name(const char* name);

}  // namespace dosfs
