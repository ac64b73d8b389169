// The deep window extension of figure files: written only for deep
// figures, read back exactly, ignored when it does not belong to the header
// or is malformed; and the exact values of command files.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "files/command_file.h"
#include "files/figure_extension.h"
#include "files/figure_fixture.h"
#include "files/in_scratch_dir.h"

namespace {

// Deep window values with more digits than a double holds. The height differs from 2.5e-42 only
// beyond double precision, so its nearest double is 2.5e-42.
const std::string deep_x = "-1.74995768370609350360221450607069970727110579726252077930242837820286";
const std::string deep_y = "0.00000000000000000000000000000000000000001234567890123456789";
const std::string deep_height = "2.50000000000000000000000000001e-42";

class DeepFigureFile : public InScratchDir {
protected:
    // An M figure in mode 18 on 640x480, with the image size of a mode 18 block, so a file built
    // by file_bytes passes the header check. The three exact fields make the window deep.
    void SetUp() override {
        InScratchDir::SetUp();
        set_distinct_parameters();
        fig.type = 'M';
        fig.maxx = 639, fig.maxy = 479;
        default_mode = 18;
        fig.image_size = static_cast<int>(screen_block_bytes(18));
        clear_exact_texts();
        ASSERT_TRUE(set_exact_field(ExactField::x_center, deep_x));
        ASSERT_TRUE(set_exact_field(ExactField::y_center, deep_y));
        ASSERT_TRUE(set_exact_field(ExactField::height, deep_height));
        ASSERT_TRUE(window_is_deep());
    }

    // Header, an image block of the header's size and `extension`.
    std::string file_bytes(const std::string& extension) {
        // The image block is image_size bytes of 0x5a, so the extension starts right after the
        // block the header declares.
        header_from_state();
        uint8_t header[figure_header_bytes];
        header_to_bytes(figure_header, header);
        return std::string(reinterpret_cast<const char*>(header), sizeof header) +
               std::string(static_cast<size_t>(fig.image_size), '\x5a') + extension;
    }

    // Reads the file as the viewer does, into a cleared figure state.
    void read_back(const std::string& bytes) {
        // fig and the exact texts are cleared after the file is read and before state_from_header.
        // Any exact value seen afterwards therefore came from the extension through
        // state_from_header, not from SetUp.
        dir_.write("DEEP.BMP", bytes);
        FILE* file = std::fopen("DEEP.BMP", "rb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(read_figure_header(file), HeaderCheck::ok);
        read_figure_extension(file);
        EXPECT_EQ(std::ftell(file), static_cast<long>(figure_header_bytes));  // left where it was
        std::fclose(file);
        fig = FigureState{};
        clear_exact_texts();
        state_from_header();
    }
};

// The extension is the signature followed by one name-value line for each of the five fields, each
// ending in a newline. c_real and c_imag come from the fixture's doubles, so 0.1 is written with
// 17 significant digits.
TEST_F(DeepFigureFile, KeepsTheExactWindowBehindTheImageBlock) {
    const std::string extension = figure_extension_bytes();
    EXPECT_EQ(extension, std::string(figure_extension_signature) + "x_center " + deep_x +
                             "\ny_center " + deep_y + "\nheight " + deep_height +
                             "\nc_real -0.75\nc_imag 0.10000000000000001\n");
    read_back(file_bytes(extension));
    EXPECT_EQ(exact_field_text(ExactField::x_center), deep_x);
    EXPECT_EQ(exact_field_text(ExactField::y_center), deep_y);
    EXPECT_EQ(exact_field_text(ExactField::height), deep_height);
    EXPECT_TRUE(window_is_deep());
}

TEST_F(DeepFigureFile, TheHeaderHoldsTheNearestDoubles) {
    header_from_state();
    EXPECT_EQ(figure_header.x_center, std::stod(deep_x));
    EXPECT_EQ(figure_header.y_center, std::stod(deep_y));
    EXPECT_EQ(figure_header.height, 2.5e-42);
}

TEST_F(DeepFigureFile, ShallowFiguresHaveNoExtension) {
    set_distinct_parameters();
    fig.maxx = 639, fig.maxy = 479;
    EXPECT_FALSE(window_is_deep());
    EXPECT_EQ(figure_extension_bytes(), "");
}

// Each case fails in a different way: no bytes, part of the signature, a height that does not
// match this header, the last newline cut off, an unreadable number, 5000 digits, nan, and an
// overflowing exponent. In each case the exact height must not be taken and the header's double
// must stand.
TEST_F(DeepFigureFile, ForeignOrMalformedExtensionsAreIgnored) {
    const std::string good = figure_extension_bytes();
    const std::string signature = figure_extension_signature;
    std::string other_window = good;
    // The first 2.5000 is in the height line, so this turns 2.5 into 2.6 there and nowhere else.
    other_window.replace(other_window.find("2.5000"), 3, "2.6");  // not this header's height
    const std::string cases[] = {
        "", "TAVIX deep", other_window, good.substr(0, good.size() - 1),
        signature + "x_center 1.2.3\n",
        signature + "x_center " + std::string(5000, '1') + "\ny_center 0\nheight 1\nc_real 0\nc_imag 0\n",
        signature + "x_center nan\ny_center 0\nheight 1\nc_real 0\nc_imag 0\n",
        signature + "x_center 1e999999\ny_center 0\nheight 1\nc_real 0\nc_imag 0\n"};
    for (const std::string& extension : cases) {
        read_back(file_bytes(extension));
        EXPECT_NE(exact_field_text(ExactField::height), deep_height) << extension.substr(0, 60);
        EXPECT_EQ(fig.height, 2.5e-42);  // the header's double stands
    }
}

// Its own output name buffer, zeroed for each test.
class ExactCommandFile : public InScratchDir {
protected:
    char output_name[output_name_bytes] = {};
    int read(const std::string& text) {
        dir_.write("DEEP.CMD", text);
        return read_command_file("DEEP.CMD", output_name);
    }
};

// Every digit of loc and point is kept as exact text, while the double fields take the nearest
// doubles.
TEST_F(ExactCommandFile, LocAndPointKeepEveryDigit) {
    const std::string cr = "-0.7436438870371587275823653" + std::string(60, '7');
    ASSERT_EQ(read("type J\nloc " + deep_x + " " + deep_y + " " + deep_height + "\npoint " + cr +
                   " 0.25\n"),
              0);
    EXPECT_EQ(exact_field_text(ExactField::x_center), deep_x);
    EXPECT_EQ(exact_field_text(ExactField::y_center), deep_y);
    EXPECT_EQ(exact_field_text(ExactField::height), deep_height);
    EXPECT_EQ(exact_field_text(ExactField::c_real), cr);
    EXPECT_EQ(fig.x_center, std::stod(deep_x));
    EXPECT_EQ(fig.c_imag, 0.25);
}

// Bad values fall back to reading a prefix: 1.5x gives 1.5, and 0. followed by 5000 threes gives
// 1/3 to within 1e-16.
TEST_F(ExactCommandFile, BadValuesCountByTheirPrefixAsBefore) {
    const std::string huge(5000, '3');
    ASSERT_EQ(read("loc 1.5x 0." + huge + " nan\n"), 0);
    EXPECT_EQ(fig.x_center, 1.5);
    EXPECT_NEAR(fig.y_center, 1.0 / 3.0, 1e-16);
    EXPECT_EQ(fig.height, 0.0);  // no number: 0, as a prefix gives
}

// A height below 1e-1000 is taken as 1e-1000, and its double is the smallest denormal. -1e-400
// keeps its text, and its double is the negative smallest denormal.
TEST_F(ExactCommandFile, HeightsBelowTheDeepestAreTakenAsIt) {
    ASSERT_EQ(read("type M\nloc 0 1 1e-4000\n"), 0);
    EXPECT_EQ(exact_field_text(ExactField::height), "1e-1000");
    EXPECT_EQ(fig.height, std::numeric_limits<double>::denorm_min());
    ASSERT_EQ(read("type M\nloc 0 1 -1e-400\n"), 0);  // below the double range: kept exactly
    EXPECT_EQ(exact_field_text(ExactField::height), "-1e-400");
    EXPECT_EQ(fig.height, -std::numeric_limits<double>::denorm_min());
}

// The loc line written back holds the exact texts, and reading that file after clearing them gives
// the same x text again.
TEST_F(ExactCommandFile, ADeepFigureIsWrittenWithItsExactValuesAndReadBack) {
    ASSERT_EQ(read("loc " + deep_x + " " + deep_y + " " + deep_height + "\nmode 1\n"), 0);
    set_mode(18);
    fig.mode = 18;
    write_command_file("DEEP.BMP");
    const std::string text = dir_.read("CMD_0.CMD");
    EXPECT_NE(text.find("\nloc " + deep_x + " " + deep_y + " " + deep_height + "\n"),
              std::string::npos)
        << text;
    clear_exact_texts();
    ASSERT_EQ(read_command_file("CMD_0.CMD", output_name), 0);
    EXPECT_EQ(exact_field_text(ExactField::x_center), deep_x);
}

}  // namespace
