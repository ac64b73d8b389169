/*
 * Runs the program as a child process inside a ScratchDir, with an environment built from scratch
 * and the key script passed in TAVIX_KEYS, and waits for it under a deadline. run_tavix then
 * gathers what the run left: exit status, the captured stdout and stderr, and the count in the
 * `bells` file. A snapshot is read back from NAME.png, which must be indexed, and NAME.txt, which
 * holds UTF-8 rows. text_at and row_text index those rows by code point rather than by byte.
 */
#include "support/run_tavix.h"

#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

// mkdtemp replaces the XXXXXX in `pattern` itself. If it fails, the path falls back to /tmp, and
// the destructor checks for that value so it never removes /tmp itself.
ScratchDir::ScratchDir() {
    char pattern[] = "/tmp/tavix-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made ? made : "/tmp";
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (path_ != "/tmp") fs::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string& name, const std::string& bytes) const {
    // Binary mode writes the bytes unchanged, and the temporary stream is flushed and closed at
    // the end of the statement.
    std::ofstream(file(name), std::ios::binary) << bytes;
}

std::string ScratchDir::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ScratchDir::exists(const std::string& name) const { return fs::exists(file(name)); }

std::string copy_program(const ScratchDir& tree, const std::string& program) {
    // The copy sits at tree/bin/NAME, and an existing copy is overwritten.
    const fs::path copy = fs::path(tree.path()) / "bin" / fs::path(program).filename();
    fs::create_directories(copy.parent_path());
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
    return copy.string();
}

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The pointers point into the strings' own buffers, so `strings` must stay alive and unchanged
// until execve. The array ends with the null entry that execve requires.
std::vector<char*> c_strings(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

RunResult run_tavix(const ScratchDir& dir, const std::string& keys,
                    const std::vector<std::string>& args,
                    const std::vector<std::string>& extra_env, int timeout_s,
                    const std::string& program) {
    const std::string out_path = dir.file(".stdout");
    const std::string err_path = dir.file(".stderr");
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    // The child sees only these entries, the sanitizer options that are set, and extra_env;
    // nothing else is inherited from the test's environment.
    std::vector<std::string> env{"TAVIX_VIDEO=headless", "TAVIX_KEYS=" + keys,
                                 "TAVIX_SNAPSHOT_DIR=" + dir.path(), "PATH=/usr/bin:/bin"};
    for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(keep)) env.push_back(std::string(keep) + "=" + value);
    // The name keeps its '=' so the prefix match is exact. "PRINTER=closed" removes "PRINTER=..."
    // but not a "PRINTERX=..." entry, then appends itself. A plain "TAVIX_KEYS" removes TAVIX_KEYS
    // and appends nothing.
    for (const std::string& entry : extra_env) {
        const size_t equals = entry.find('=');
        const std::string name = equals == std::string::npos ? entry + "=" : entry.substr(0, equals + 1);
        env.erase(std::remove_if(env.begin(), env.end(),
                                 [&](const std::string& e) { return e.compare(0, name.size(), name) == 0; }),
                  env.end());
        if (equals != std::string::npos) env.push_back(entry);
    }

    const pid_t child = fork();
    if (child == 0) {
        // A failed setup exits with 126 and a failed execve with 127. _exit skips the atexit
        // handlers and the stdio buffers that the child copied from the test process.
        if (chdir(dir.path().c_str()) != 0) _exit(126);
        if (!freopen(out_path.c_str(), "w", stdout) || !freopen(err_path.c_str(), "w", stderr) ||
            !freopen("/dev/null", "r", stdin))
            _exit(126);
        auto arg_pointers = c_strings(argv);
        auto env_pointers = c_strings(env);
        execve(program.c_str(), arg_pointers.data(), env_pointers.data());
        _exit(127);
    }

    RunResult result;
    int wait_status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_s);
    // Polls every 5 ms without blocking. At the deadline the child gets SIGKILL and a blocking
    // waitpid reaps it, and wait_status = -1 marks the timeout.
    for (;;) {
        const pid_t done = waitpid(child, &wait_status, WNOHANG);
        if (done == child) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &wait_status, 0);
            wait_status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A timeout or a death by signal leaves status at its default of -1.
    if (wait_status != -1 && WIFEXITED(wait_status)) result.status = WEXITSTATUS(wait_status);
    result.out = slurp(out_path);
    result.err = slurp(err_path);
    // The stream files are removed after reading, so the directory keeps only the files the
    // program wrote.
    fs::remove(out_path);
    fs::remove(err_path);
    const std::string bells = dir.read("bells");
    // A missing `bells` file reads as empty and gives 0. atoi stops at a trailing newline, so
    // "3\n" gives 3.
    result.bells = bells.empty() ? 0 : std::atoi(bells.c_str());
    return result;
}

bool read_indexed_png(const std::string& path, int& width, int& height,
                      std::vector<uint8_t>& pixels, std::vector<uint8_t>& palette_rgb) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Only palette images pass. PNG_FORMAT_RGB_COLORMAP keeps one index byte per pixel in `pixels`
    // and three bytes per entry in palette_rgb. A row stride of 0 lets libpng use the default.
    if (!(image.format & PNG_FORMAT_FLAG_COLORMAP)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGB_COLORMAP;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels.assign(PNG_IMAGE_SIZE(image), 0);
    palette_rgb.assign(PNG_IMAGE_COLORMAP_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, palette_rgb.data())) {
        png_image_free(&image);
        return false;
    }
    return true;
}

namespace {

std::u32string decode_utf8(const std::string& text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the count of continuation bytes, and 0x3F >> extra masks its payload
        // bits. For "║" (E2 95 91): extra 2, E2 & 0x0F = 2, then (2 << 6 | 0x15) << 6 | 0x11 =
        // 0x2551. A sequence cut off by the end of the text stops early.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        decoded.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return decoded;
}

std::string encode_utf8(const std::u32string& text) {
    std::string encoded;
    for (char32_t code : text) {
        // One byte below 0x80, two below 0x800, three otherwise.
        if (code < 0x80) {
            encoded += static_cast<char>(code);
        } else if (code < 0x800) {
            encoded += static_cast<char>(0xC0 | code >> 6);
            encoded += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            encoded += static_cast<char>(0xE0 | code >> 12);
            encoded += static_cast<char>(0x80 | (code >> 6 & 0x3F));
            encoded += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return encoded;
}

}  // namespace

// Columns count code points, so a row with multi-byte frame characters still lines up with screen
// cells. A row or column out of range gives "".
std::string Snapshot::text_at(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(lines.size())) return "";
    const std::u32string line = decode_utf8(lines[static_cast<size_t>(row)]);
    if (column >= static_cast<int>(line.size())) return "";
    return encode_utf8(line.substr(static_cast<size_t>(column)));
}

std::string Snapshot::row_text(int row, int column) const {
    std::string text = text_at(row, column);
    // Only a single ║ at the very end is dropped, before the blanks are trimmed. For example, "abc
    // ║" becomes "abc".
    const std::string frame = "\u2551";
    if (text.size() >= frame.size() && text.compare(text.size() - frame.size(), frame.size(), frame) == 0)
        text.resize(text.size() - frame.size());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

int Snapshot::cell_colour(int row, int column) const {
    int colour = 0;
    // The loop is clipped to the image, so a cell partly outside it only scans the pixels that
    // exist. A blank cell on colour 0 gives 0.
    for (int y = row * 16; y < row * 16 + 16 && y < height; ++y)
        for (int x = column * 8; x < column * 8 + 8 && x < width; ++x) colour = std::max(colour, pixel(x, y));
    return colour;
}

bool load_snapshot(const ScratchDir& dir, const std::string& name, Snapshot& snapshot) {
    if (!read_indexed_png(dir.file(name + ".png"), snapshot.width, snapshot.height,
                          snapshot.pixels, snapshot.palette_rgb))
        return false;
    // Clearing first keeps rows from an earlier load out of a reused Snapshot. A missing .txt
    // leaves no rows, but the PNG must load.
    snapshot.lines.clear();
    std::istringstream text(dir.read(name + ".txt"));
    for (std::string line; std::getline(text, line);) snapshot.lines.push_back(line);
    return true;
}
