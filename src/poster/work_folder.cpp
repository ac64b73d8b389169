#include "poster/work_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/dos/file_handle.h"
#include "platform/dos/pending_file.h"
#include "poster/packbits.h"

namespace work_folder {

namespace {

constexpr const char* record_name = "poster.txt";
constexpr const char* record_title = "tavix-render work folder\n";

std::string read_file(const std::string& path) {
    FileHandle file(std::fopen(path.c_str(), "rb"));
    std::string text;
    if (!file) return text;
    char buffer[512];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, n);
    return text;
}

bool write_file(const std::string& path, const void* bytes, size_t size) {
    PendingFile file(path.c_str());
    return file.write(bytes, size) && file.commit();
}

}  // namespace

std::string claim(const std::string& dir, const std::string& record) {
    if (::mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) return "cannot create the work folder";
    const std::string path = dir + "/" + record_name;
    const std::string wanted = record_title + record;
    if (::access(path.c_str(), F_OK) != 0) {
        if (!write_file(path, wanted.data(), wanted.size())) return "cannot write in the work folder";
        return {};
    }
    if (read_file(path) != wanted)
        return "the work folder belongs to another figure or size (see its " + std::string(record_name) + ")";
    return {};
}

std::string make_private() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tavix-render-XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

void remove_private(const std::string& dir) {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::string tile_name(int row, int col) {
    char name[32];
    std::snprintf(name, sizeof name, "tile-%05d-%05d.pb", row, col);
    return name;
}

bool has_tile(const std::string& dir, int row, int col) {
    return ::access((dir + "/" + tile_name(row, col)).c_str(), F_OK) == 0;
}

bool store_tile(const std::string& dir, int row, int col, const uint8_t* pixels, int width_px,
                int height_px) {
    std::vector<uint8_t> packed;
    for (int y = 0; y < height_px; ++y) pack_row(pixels + static_cast<size_t>(y) * width_px, width_px, packed);
    return write_file(dir + "/" + tile_name(row, col), packed.data(), packed.size());
}

}  // namespace work_folder
