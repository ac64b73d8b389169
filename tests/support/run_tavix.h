// Runs the real tavix program headless in a scratch directory and reads back
// what it left: exit status, streams, snapshots, bell count and files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A fresh directory under /tmp, removed with everything in it at the end.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;  // empty when missing
    bool exists(const std::string& name) const;

private:
    std::string path_;
};

// Copies a built program into `tree` as bin/NAME, as an installed copy
// outside the build tree would sit; returns its path.
std::string copy_program(const ScratchDir& tree, const std::string& program = TAVIX_BINARY);

struct RunResult {
    int status = -1;       // exit status 0..255; -1 when killed by a signal or timeout
    std::string out, err;  // the process's own stdout and stderr
    int bells = 0;         // the count the program wrote to `bells`
};

// Runs `program` (tavix by default) in `dir` with TAVIX_VIDEO=headless,
// TAVIX_KEYS = the key script and TAVIX_SNAPSHOT_DIR = dir; entries of
// extra_env ("NAME=value") add to or replace those; a plain "NAME" removes
// NAME. Killed after timeout_s
// seconds.
RunResult run_tavix(const ScratchDir& dir, const std::string& keys,
                    const std::vector<std::string>& args = {},
                    const std::vector<std::string>& extra_env = {},
                    int timeout_s = 120, const std::string& program = TAVIX_BINARY);

// A snapshot as the program wrote it: NAME.png (indexed) and NAME.txt.
struct Snapshot {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;        // colour indices, row-major
    std::vector<uint8_t> palette_rgb;   // 8-bit components as stored in the PNG
    std::vector<std::string> lines;     // text cells, one string a row (UTF-8)

    int pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // The text of row `row` from `column` on (empty past the end).
    std::string text_at(int row, int column) const;
    // The same up to the menu frame on the right, trailing blanks trimmed.
    std::string row_text(int row, int column) const;
    // The colour of the text in a cell of a text-mode snapshot (8 x 16 glyphs
    // on colour 0): the highest index among its pixels.
    int cell_colour(int row, int column) const;
};
bool load_snapshot(const ScratchDir& dir, const std::string& name, Snapshot& snapshot);

// Reads an indexed PNG; false when it is not one.
bool read_indexed_png(const std::string& path, int& width, int& height,
                      std::vector<uint8_t>& pixels, std::vector<uint8_t>& palette_rgb);
