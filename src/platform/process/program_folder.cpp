/*
 * Reads the /proc/self/exe link for the binary's path; a read error gives an empty path.
 */
#include "platform/process/program_folder.h"

#include <system_error>

std::filesystem::path program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}
