// The places of the help and document files, in the order they are tried.
#include "platform/dos/data_path.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/dos/dosfs.h"
#include "platform/process/program_folder.h"

namespace data_path {
namespace {

namespace fs = std::filesystem;

// The build tree's data folder serves only the binaries in that build tree,
// so that an installed copy shows what was installed with it.
bool runs_from_build_tree(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::equivalent(folder, TAVIX_BUILD_BIN_DIR, error);
}

std::vector<std::string> places(const char* name) {
    std::vector<std::string> paths{name};
    const fs::path folder = program_folder();
    if (!folder.empty()) paths.push_back((folder / ".." / "share" / "tavix" / name).string());
    if (runs_from_build_tree(folder)) paths.push_back((fs::path(TAVIX_BUILD_DATA_DIR) / name).string());
    return paths;
}

}  // namespace

std::FILE* open_data_file(const char* name, const char* mode) {
    for (const std::string& path : places(name))
        if (std::FILE* file = dosfs::open_file(path.c_str(), mode)) return file;
    return nullptr;
}

}  // namespace data_path
