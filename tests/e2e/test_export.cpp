// tavix-export end to end: figure files as indexed PNGs in their screen
// colours, the header as text, and refused files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>

#include "e2e/figure_bytes.h"
#include "support/run_tavix.h"

namespace {

namespace fs = std::filesystem;

// Describes the figure to build. mode is the number written into the header, width and height are
// the picture size, and bits is 4 for the planar 16-colour layout or 8 for one byte per pixel.
struct Made {
    int mode, width, height, bits;
};
// Both modes are 640 by 480. Only the pixel layout and the palette size differ: 16 entries for
// mode 18 and 256 for mode 0x101.
constexpr Made mode_18{18, 640, 480, 4};
constexpr Made mode_101{0x101, 640, 480, 8};

// The colour index steps every 8 columns and every 4 rows and wraps at colours. For example, x=17,
// y=9 with 16 colours gives (2 + 2) % 16 = 4.
int test_pixel(int x, int y, int colours) { return (x / 8 + y / 4) % colours; }

// A whole-screen figure file with the test pattern, built byte by byte.
std::string make_figure(const Made& m, int pal, int color, const char* map = "") {
    FigureHeader h{};
    std::memcpy(h.signature, figure_signature, 8);
    h.type = 'M';
    h.mode = static_cast<int16_t>(m.mode);
    h.finished = 1;
    // maxx and maxy hold the last pixel index, so 640 is stored as 639. The Info test reads it
    // back that way.
    h.maxx = m.width - 1, h.maxy = m.height - 1;
    // maxiter 77, height 2.75 and x_center -0.75 are values that InfoPrintsTheHeaderFields looks
    // for in the printed header.
    h.color = color, h.pal = pal, h.maxiter = 77;
    h.height = 2.75, h.x_center = -0.75;
    std::memcpy(h.map, map, std::min(std::strlen(map), sizeof h.map));  // zero-padded, maybe no zero
    // A 16-colour row is four plane rows of width/8 bytes. For 640 pixels that is 80 bytes per
    // plane, so 320 bytes per row, while an 8-bit row is 640 bytes.
    const int plane_bytes = m.width / 8;
    const int row_bytes = m.bits == 8 ? m.width : 4 * plane_bytes;
    // The block is the 6-byte prefix followed by every row, zero-filled so the planar loop only
    // has to set bits. For mode 0x101 this is 6 + 640 * 480 = 307206 bytes.
    std::string block(6 + static_cast<size_t>(row_bytes) * m.height, '\0');
    const int words[3] = {m.width, m.height, m.bits};
    // Width, height and bits are written as little-endian 16-bit words. For example, 640 becomes
    // the bytes 0x80 and 0x02.
    for (int k = 0; k < 3; ++k) {
        block[2 * k] = static_cast<char>(words[k] & 0xFF);
        block[2 * k + 1] = static_cast<char>(words[k] >> 8);
    }
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const int value = test_pixel(x, y, 1 << m.bits);
            char* row = &block[6 + static_cast<size_t>(y) * row_bytes];
            if (m.bits == 8) {
                row[x] = static_cast<char>(value);
                continue;
            }
            // Bit k of the value goes into plane row 3 - k, with the leftmost pixel in the top
            // bit. For x=10 that is byte 1 of the plane row with mask 0x20, the same layout
            // decode_block reads back.
            for (int plane = 0; plane < 4; ++plane)
                if (value >> plane & 1) row[(3 - plane) * plane_bytes + x / 8] |= static_cast<char>(0x80 >> x % 8);
        }
    // image_size counts the whole block, including the 6-byte prefix.
    h.image_size = static_cast<int32_t>(block.size());
    uint8_t bytes[figure_header_bytes];
    header_to_bytes(h, bytes);
    return std::string(reinterpret_cast<char*>(bytes), figure_header_bytes) + block;
}

// Runs the export binary with no keys and no extra environment, only the given arguments.
RunResult run_export(const ScratchDir& dir, const std::vector<std::string>& args) {
    return run_tavix(dir, "", args, {}, 120, TAVIX_EXPORT_BINARY);
}

using Rgb = std::array<int, 3>;
// The PNG palette is read as a flat run of r, g, b bytes, so entry i starts at byte 3 * i.
Rgb png_colour(const std::vector<uint8_t>& palette, int index) {
    return {palette[3 * index], palette[3 * index + 1], palette[3 * index + 2]};
}

// Checks that the export keeps every pixel value as its palette index. It also checks that the
// palette has 3 bytes for each of the 1 << bits entries (48 or 768) and hands the palette back so
// callers can check colours.
void expect_pattern(const ScratchDir& dir, const std::string& png, const Made& m,
                    std::vector<uint8_t>& palette) {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    ASSERT_TRUE(read_indexed_png(dir.file(png), width, height, pixels, palette)) << png;
    ASSERT_EQ(width, m.width);
    ASSERT_EQ(height, m.height);
    EXPECT_EQ(palette.size(), 3u << m.bits);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            ASSERT_EQ(pixels[static_cast<size_t>(y) * width + x], test_pixel(x, y, 1 << m.bits))
                << x << "," << y;
}

// With pal 1 in the 256-colour mode, entries 1 to 3 come from the scheme while entry 4 stays the
// mode's own.
TEST(Export, A256ColourFigureInTheDefaultSchemePalette) {
    ScratchDir dir;
    dir.write("FIG.BMP", make_figure(mode_101, 1, 1));
    const RunResult run = run_export(dir, {"FIG.BMP"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<uint8_t> palette;
    expect_pattern(dir, "FIG.png", mode_101, palette);
    EXPECT_EQ(png_colour(palette, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(png_colour(palette, 1), (Rgb{0, 0, 85}));     // dark blue (0, 0, 21)
    EXPECT_EQ(png_colour(palette, 2), (Rgb{255, 255, 0}));  // yellow
    EXPECT_EQ(png_colour(palette, 3), (Rgb{255, 0, 0}));    // red
    EXPECT_EQ(png_colour(palette, 4), (Rgb{170, 0, 0}));    // the mode's own entry 4
    EXPECT_EQ(png_colour(palette, 15), (Rgb{255, 255, 255}));
}

// Unlike the pal 1 case, entry 1 here is the mode's blue. The second argument replaces the output
// name that is otherwise derived from the input, FIG.BMP to FIG.png.
TEST(Export, A16ColourFigureWithTheDisplayPaletteToANamedFile) {
    ScratchDir dir;
    dir.write("FIG.BMP", make_figure(mode_18, 2, 3));
    const RunResult run = run_export(dir, {"FIG.BMP", "OUT.PNG"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<uint8_t> palette;
    expect_pattern(dir, "OUT.PNG", mode_18, palette);
    EXPECT_EQ(png_colour(palette, 1), (Rgb{0, 0, 170}));  // the mode's own blue
    EXPECT_EQ(png_colour(palette, 2), (Rgb{255, 255, 0}));
    EXPECT_EQ(png_colour(palette, 3), (Rgb{255, 0, 0}));
    EXPECT_EQ(png_colour(palette, 4), (Rgb{170, 0, 0}));
    EXPECT_FALSE(dir.exists("FIG.png"));
}

// The header's map names the palette file. Its three lines fill entries 0 to 2, and 252 in the
// file is expected as 255 in the PNG.
TEST(Export, PaletteThreeTakesTheColoursOfItsPaletteFile) {
    ScratchDir dir;
    dir.write("MY.PAL", "0,0,0\n252,0,0\n0,252,0\n");
    dir.write("FIG.BMP", make_figure(mode_18, 3, 1, "MY.PAL"));
    const RunResult run = run_export(dir, {"FIG.BMP"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<uint8_t> palette;
    expect_pattern(dir, "FIG.png", mode_18, palette);
    EXPECT_EQ(png_colour(palette, 1), (Rgb{0, 0, 255}));   // the first number is blue
    EXPECT_EQ(png_colour(palette, 2), (Rgb{0, 255, 0}));
    EXPECT_EQ(png_colour(palette, 3), (Rgb{85, 85, 85}));  // grey past the file's end
}

// Each line is searched for separately, so neither the order of the lines nor any extra lines are
// checked.
TEST(Export, InfoPrintsTheHeaderFields) {
    ScratchDir dir;
    dir.write("FIG.BMP", make_figure(mode_101, 3, 2, "ABCDEFGH.PAL"));
    const RunResult run = run_export(dir, {"--info", "FIG.BMP"});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* line : {"type: M\n", "mode: 0x101\n", "finished: 1\n", "maxx: 639\n",
                             "maxiter: 77\n", "pal: 3\n", "color: 2\n", "height: 2.75\n",
                             "x_center: -0.75\n", "map: ABCDEFGH.PAL\n", "image_size: 307206\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
}

// Outputs that are not regular files, in a mount namespace with a /dev of
// its own so that the machine's devices are never at stake: devices and
// FIFOs are written into, never replaced; a link is followed and kept.
TEST(Export, DevicesAndFifosAreWrittenIntoAndLinksFollowed) {
    ScratchDir dir;
    dir.write("FIG.BMP", make_figure(mode_18, 1, 1));
    // plain.png is the reference bytes that every special output must reproduce.
    ASSERT_EQ(run_export(dir, {"FIG.BMP", "plain.png"}).status, 0);
    fs::create_directory(dir.file("there"));
    // The relative link points into there/, where linked.png does not exist yet. The export has to
    // create it through the link.
    fs::create_symlink("there/linked.png", dir.file("link.png"));
    // Inside the namespace a fresh tmpfs hides the real /dev, and null, full and stdout are made
    // anew. A failed setup exits 99, which is turned into a skip.
    dir.write("script.sh",
              "mount -t tmpfs none /dev && mknod -m 666 /dev/null c 1 3 && mknod -m 666 /dev/full c 1 7 &&\n"
              "ln -s /proc/self/fd/1 /dev/stdout || exit 99\n"
              "\"$X\" FIG.BMP /dev/null; echo \"null $? $(stat -c %F /dev/null)\"\n"
              "\"$X\" FIG.BMP /dev/full 2> full.err; echo \"full $? $(stat -c %F /dev/full)\"\n"
              "\"$X\" FIG.BMP /dev/stdout | cat > piped.png; echo \"pipe $?\"\n"
              "mkfifo fifo && { cat fifo > from_fifo.png & }\n"
              "\"$X\" FIG.BMP fifo; echo \"fifo $? $(stat -c %F fifo)\"; wait\n"
              "\"$X\" FIG.BMP link.png; echo \"link $? $(stat -c %F link.png)\"\n");
    // Private propagation keeps the tmpfs mount from reaching the host. X carries the export
    // binary's path into the script.
    const RunResult run = run_tavix(dir, "", {"-m", "--propagation", "private", "/bin/sh", "script.sh"},
                                    {std::string("X=") + TAVIX_EXPORT_BINARY}, 120, "/usr/bin/unshare");
    if (run.status == 99 || run.err.find("unshare") != std::string::npos)
        GTEST_SKIP() << "no private mount namespace here: " << run.err;
    // Each line gives the exit status and the file type afterwards. Devices, the FIFO and the link
    // keep their types, and only /dev/full fails, with status 1.
    EXPECT_EQ(run.out, "null 0 character special file\nfull 1 character special file\npipe 0\nfifo 0 fifo\n"
                       "link 0 symbolic link\n") << run.err;
    // The error names the program and the path, then the system's error text.
    EXPECT_EQ(dir.read("full.err"), "tavix-export: /dev/full: cannot write the PNG file: No space left on device\n");
    const std::string plain = dir.read("plain.png");
    // Output through a pipe, a FIFO and a followed link must be byte for byte what a regular file
    // receives.
    for (const char* copy : {"piped.png", "from_fifo.png", "there/linked.png"})
        EXPECT_TRUE(dir.read(copy) == plain) << copy;
}

TEST(Export, RefusedFilesGetOneLineAndLeaveNoPng) {
    const std::string good = make_figure(mode_18, 1, 1);
    std::string spoiled_size = good;
    spoiled_size[169] = 0x10;  // image_size no longer that of the mode
    std::string spoiled_mode = good;
    spoiled_mode[9] = 0x13, spoiled_mode[10] = 0;
    // These cases cover input that is not a figure at all, input cut inside the header, cut inside
    // the block or cut by one byte, and a header that disagrees with its data. The last case names
    // a palette file that is absent.
    const struct { const char* what; std::string bytes; } cases[] = {
        {"text", "just some text\n"},
        {"short header", good.substr(0, 100)},
        {"truncated block", good.substr(0, good.size() / 2)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"inconsistent size", spoiled_size},
        {"unknown mode", spoiled_mode},
        {"missing palette file", make_figure(mode_18, 3, 1, "NONE.PAL")},
    };
    for (const auto& c : cases) {
        // A fresh directory for each case keeps a PNG left by one case from hiding or failing
        // another.
        ScratchDir dir;
        dir.write("FIG.BMP", c.bytes);
        const RunResult run = run_export(dir, {"FIG.BMP"});
        EXPECT_GT(run.status, 0) << c.what;
        // Counting newlines checks that exactly one message line is printed.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
        // Only the input may remain, so no PNG and no partial output are allowed.
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().filename(), "FIG.BMP") << c.what;
    }
}

}  // namespace
