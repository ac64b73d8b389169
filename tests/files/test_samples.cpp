// The sample command and palette files shipped in data/ read cleanly.
#include <gtest/gtest.h>

#include "engine/figure/figure_state.h"
#include "files/command_file.h"
#include "files/in_scratch_dir.h"
#include "palette/palette.h"
#include "platform/kit/graphics.h"
#include "screen/screen.h"

namespace {

// The fixture copies each sample from the source tree's data directory into the scratch directory
// and hands the readers only the bare name. The samples are then read exactly as files the program
// finds beside it.
class Samples : public InScratchDir {
protected:
    // Reads the sample whole and writes the same bytes under the same name in the scratch
    // directory. A missing sample reads as empty, so the EXPECT reports it by name instead of a
    // reader failing later.
    std::string copy(const std::string& name) {
        const std::string bytes = slurp(std::string(TAVIX_SOURCE_DIR) + "/data/" + name);
        EXPECT_FALSE(bytes.empty()) << name;
        dir_.write(name, bytes);
        return name;
    }
    // Reads in 4096-byte chunks until fread returns 0. A file that cannot be opened yields an
    // empty string rather than an error.
    static std::string slurp(const std::string& path) {
        std::string bytes;
        if (FILE* file = std::fopen(path.c_str(), "rb")) {
            char chunk[4096];
            for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
            std::fclose(file);
        }
        return bytes;
    }
};

TEST_F(Samples, CommandFilesDescribeTheirFigures) {
    // Each row gives the expected figure type, the default_mode left after reading, and the
    // imaginary part of c.
    const struct { const char* file; char type; int16_t mode; double c_imag; } samples[] = {
        {"FULLMSET.CMD", 'M', 18, 0.0}, {"SEAHORSE.CMD", 'M', 0x101, 0.0},
        {"JSETI.CMD", 'J', 18, 1.0},    {"JDUST.CMD", 'J', 0x101, 0.2},
    };
    for (const auto& s : samples) {
        char name[output_name_bytes];
        // read_command_file returns 0 for these files. ASSERT stops at the first sample that
        // fails, so the later checks never read state left by a failed read.
        ASSERT_EQ(read_command_file(copy(s.file).c_str(), name), 0) << s.file;
        EXPECT_EQ(fig.type, s.type) << s.file;
        EXPECT_EQ(default_mode, s.mode) << s.file;
        EXPECT_EQ(fig.c_imag, s.c_imag) << s.file;
        // The name buffer receives the base name without extension, so adding ".CMD" must give
        // back the sample's file name.
        EXPECT_EQ(std::string(name) + ".CMD", s.file);
    }
}

TEST_F(Samples, PaletteFilesLoad) {
    for (const char* file : {"FIRE.PAL", "OCEAN.PAL", "GREY16.PAL"})
        EXPECT_EQ(load_palette_file(copy(file).c_str()), 0) << file;
    // The files load in order and each overwrites user_palette, so entry 15 here comes from
    // GREY16, the last one loaded.
    EXPECT_EQ(user_palette[15], gfx::colour_word(63, 63, 63));  // GREY16 ends in white
}

}  // namespace
