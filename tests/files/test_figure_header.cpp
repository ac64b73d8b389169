// The 177 header bytes: every field at its offset, little-endian; the copies
// between the header and the figure state; the reader's checks.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "files/figure_fixture.h"
#include "files/in_scratch_dir.h"

namespace {

// Builds a double with exactly the given bit pattern, through memcpy.
double double_from_bits(uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// One header field: its name for failure messages, its byte offset, the bytes it should pack into,
// and a setter that stores its value.
struct FieldCase {
    const char* name;
    size_t offset;
    std::vector<uint8_t> bytes;  // what the field's value packs into
    std::function<void(FigureHeader&)> set;
};

// 0x0A0B0C0D packs little-endian as 0D 0C 0B 0A. Each byte differs from the others, so a swap or
// shift would show.
const std::vector<uint8_t> int32_bytes = {0x0D, 0x0C, 0x0B, 0x0A};
const std::vector<uint8_t> double_bytes = {8, 7, 6, 5, 4, 3, 2, 1};
constexpr int32_t int32_value = 0x0A0B0C0D;
// The double with bits 0x0102030405060708 packs little-endian as 08 down to 01.
const double double_value = double_from_bits(0x0102030405060708);

// #f turns the field into both the member assigned and the case name.
#define INT32_FIELD(f, at) FieldCase{#f, at, int32_bytes, [](FigureHeader& h) { h.f = int32_value; }}
#define DOUBLE_FIELD(f, at) FieldCase{#f, at, double_bytes, [](FigureHeader& h) { h.f = double_value; }}

// The offsets run without gaps: 8 signature bytes at 0, type at 8, 16-bit fields at 9 and 11,
// eight int32 fields from 13 to 41, thirteen doubles from 45 to 141, 12 map bytes at 149, 8
// reserved bytes at 161, image_size at 169 and 4 reserved bytes at 173, ending at 177. The odd
// offsets mean there is no alignment padding.
std::vector<FieldCase> field_cases() {
    return {
        {"signature", 0, {'T', 'A', 'V', 'F', '0', '.', '9', '7'},
         [](FigureHeader& h) { std::memcpy(h.signature, "TAVF0.97", 8); }},
        {"type", 8, {'J'}, [](FigureHeader& h) { h.type = 'J'; }},
        {"mode", 9, {0x05, 0x01}, [](FigureHeader& h) { h.mode = 0x105; }},
        {"finished", 11, {0xFF, 0xFF}, [](FigureHeader& h) { h.finished = -1; }},
        INT32_FIELD(maxx, 13), INT32_FIELD(maxy, 17), INT32_FIELD(color, 21),
        INT32_FIELD(connected, 25), INT32_FIELD(maxiter, 29), INT32_FIELD(maxperiod, 33),
        INT32_FIELD(minrecur, 37), INT32_FIELD(pal, 41),
        DOUBLE_FIELD(c_real, 45), DOUBLE_FIELD(c_imag, 53), DOUBLE_FIELD(dx, 61),
        DOUBLE_FIELD(dy, 69), DOUBLE_FIELD(height, 77), DOUBLE_FIELD(runtime, 85),
        DOUBLE_FIELD(thickness, 93), DOUBLE_FIELD(x_center, 101), DOUBLE_FIELD(y_center, 109),
        DOUBLE_FIELD(xmax, 117), DOUBLE_FIELD(xmin, 125), DOUBLE_FIELD(ymax, 133),
        DOUBLE_FIELD(ymin, 141),
        {"map", 149, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', '.', 'P', 'A', 'L'},
         [](FigureHeader& h) { std::memcpy(h.map, "ABCDEFGH.PAL", 12); }},
        {"reserved1", 161, {1, 2, 3, 4, 5, 6, 7, 8},
         [](FigureHeader& h) { for (int k = 0; k < 8; ++k) h.reserved1[k] = uint8_t(k + 1); }},
        INT32_FIELD(image_size, 169),
        {"reserved2", 173, {9, 10, 11, 12},
         [](FigureHeader& h) { for (int k = 0; k < 4; ++k) h.reserved2[k] = uint8_t(k + 9); }},
    };
}

// Sets one field in a zeroed header, so every byte outside that field must stay 0. The test then
// unpacks and repacks the bytes and checks that they come back unchanged.
TEST(FigureHeaderBytes, EveryFieldLandsAtItsOffsetLittleEndian) {
    for (const FieldCase& field : field_cases()) {
        FigureHeader header{};
        field.set(header);
        uint8_t bytes[figure_header_bytes];
        header_to_bytes(header, bytes);
        std::vector<uint8_t> expected(figure_header_bytes, 0);
        std::copy(field.bytes.begin(), field.bytes.end(), expected.begin() + field.offset);
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + figure_header_bytes), expected) << field.name;

        FigureHeader back{};
        header_from_bytes(bytes, back);
        uint8_t again[figure_header_bytes];
        header_to_bytes(back, again);
        EXPECT_EQ(std::memcmp(again, bytes, figure_header_bytes), 0) << field.name;
    }
}

// The fixed seed makes the 50 rounds the same on every run. Any 177 bytes must come back byte for
// byte after unpacking and packing.
TEST(FigureHeaderBytes, AnyBytesSurviveUnpackingAndPacking) {
    std::mt19937 random(1234);
    for (int round = 0; round < 50; ++round) {
        uint8_t bytes[figure_header_bytes], again[figure_header_bytes];
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
        FigureHeader header;
        header_from_bytes(bytes, header);
        header_to_bytes(header, again);
        ASSERT_EQ(std::memcmp(bytes, again, figure_header_bytes), 0);
    }
}

class HeaderCopies : public InScratchDir {};

// With pal 1, header_from_state leaves map and both reserved blocks as they were. With pal 3 it
// copies fig.map, padding with zeros after NEW.PAL, and still leaves the reserved bytes alone. A
// 12-character name fills map with no room for a terminator.
TEST_F(HeaderCopies, MapAndReservedBytesKeepTheRecordsValueWithoutPaletteThree) {
    std::memcpy(figure_header.map, "OLD.PAL\0\0\0\0\0", 12);
    std::memset(figure_header.reserved1, 0xAA, 8);
    std::memset(figure_header.reserved2, 0xBB, 4);
    set_distinct_parameters();
    std::strcpy(fig.map, "NEW.PAL");
    fig.pal = 1;
    header_from_state();
    EXPECT_EQ(std::string(figure_header.map, 12), std::string("OLD.PAL\0\0\0\0\0", 12));
    EXPECT_EQ(std::string(figure_header.reserved1, figure_header.reserved1 + 8), std::string(8, '\xAA'));
    EXPECT_EQ(std::string(figure_header.reserved2, figure_header.reserved2 + 4), std::string(4, '\xBB'));

    fig.pal = 3;
    std::memcpy(figure_header.map, "LONGNAME.PAL", 12);
    header_from_state();
    EXPECT_EQ(std::string(figure_header.map, 12), std::string("NEW.PAL\0\0\0\0\0", 12));
    EXPECT_EQ(figure_header.reserved1[0], 0xAA);
    std::strcpy(fig.map, "ABCDEFGH.PAL");
    header_from_state();
    EXPECT_EQ(std::string(figure_header.map, 12), "ABCDEFGH.PAL");  // no terminating zero
}

// The header's mode comes from default_mode, not fig.mode. finished keeps only its low 16 bits:
// 0x1FFFF becomes 0xFFFF, which reads as -1.
TEST_F(HeaderCopies, HeaderRecordsDefaultModeAndTheLow16BitsOfFinished) {
    set_distinct_parameters();
    default_mode = 0x103;
    fig.mode = 18;
    fig.finished = 0x1FFFF;
    header_from_state();
    EXPECT_EQ(figure_header.mode, 0x103);
    EXPECT_EQ(figure_header.finished, -1);
}

// The reverse copy puts the header's mode in fig.mode and leaves default_mode alone. The 16-bit
// finished value 0xFFFF becomes -1 in fig.
TEST_F(HeaderCopies, StateTakesTheModeAndSignExtendsFinished) {
    default_mode = 18;
    figure_header.mode = 0x102;
    figure_header.finished = static_cast<int16_t>(0xFFFF);
    std::memcpy(figure_header.map, "ABCDEFGH.PAL", 12);
    figure_header.pal = 1;  // the map is copied whatever the palette
    state_from_header();
    EXPECT_EQ(fig.mode, 0x102);
    EXPECT_EQ(default_mode, 18);
    EXPECT_EQ(fig.finished, -1);  // not 0: the figure counts as finished
    EXPECT_STREQ(fig.map, "ABCDEFGH.PAL");
}

class HeaderChecks : public InScratchDir {
protected:
    // Writes the bytes to F.BMP and returns what read_figure_header makes of them.
    HeaderCheck check_file(const std::string& bytes) {
        dir_.write("F.BMP", bytes);
        FILE* file = std::fopen("F.BMP", "rb");
        const HeaderCheck result = read_figure_header(file);
        std::fclose(file);
        return result;
    }
    // A header of zeros apart from the signature and mode: 177 bytes with no image after them.
    std::string header_bytes(int16_t mode) {
        FigureHeader header{};
        std::memcpy(header.signature, figure_signature, 8);
        header.mode = mode;
        uint8_t bytes[figure_header_bytes];
        header_to_bytes(header, bytes);
        return std::string(reinterpret_cast<char*>(bytes), figure_header_bytes);
    }
};

// The header alone is enough to pass, and the header read is kept in figure_header.
TEST_F(HeaderChecks, ABareValidHeaderIsAccepted) {
    EXPECT_EQ(check_file(header_bytes(18)), HeaderCheck::ok);
    EXPECT_EQ(figure_header.mode, 18);
}

// Flips the low bit of each of the 8 signature bytes in turn; each change alone rejects the file.
TEST_F(HeaderChecks, AnyChangedSignatureByteRejectsTheFile) {
    for (size_t k = 0; k < 8; ++k) {
        std::string bytes = header_bytes(18);
        bytes[k] = static_cast<char>(bytes[k] ^ 0x01);
        EXPECT_EQ(check_file(bytes), HeaderCheck::not_a_figure_file) << k;
    }
}

// Mode 0x13 has no entry and is refused. Marking mode_status[5] unavailable refuses 0x105, while
// 0x104 still passes.
TEST_F(HeaderChecks, ModesOutsideTheTableOrUnavailableAreRejected) {
    EXPECT_EQ(check_file(header_bytes(0x13)), HeaderCheck::unavailable_mode);
    mode_status[5] = mode_unavailable;
    EXPECT_EQ(check_file(header_bytes(0x105)), HeaderCheck::unavailable_mode);
    EXPECT_EQ(check_file(header_bytes(0x104)), HeaderCheck::ok);
}

// A file wrong in both respects is reported as not a figure file.
TEST_F(HeaderChecks, TheSignatureIsCheckedBeforeTheMode) {
    std::string bytes = header_bytes(0x13);
    bytes[7] = '8';
    EXPECT_EQ(check_file(bytes), HeaderCheck::not_a_figure_file);
}

// A file one byte short of 177, or an empty one, counts as not a figure file rather than as a read
// error.
TEST_F(HeaderChecks, AFileShorterThanAHeaderIsNotAFigureFile) {
    EXPECT_EQ(check_file(header_bytes(18).substr(0, 176)), HeaderCheck::not_a_figure_file);
    EXPECT_EQ(check_file(""), HeaderCheck::not_a_figure_file);
}

// Each mode has one block length, 0 for 0x13. header_fits_mode needs maxx, maxy and image_size to
// match the mode: 0x102 with 799, 599 and 240006 fits.
TEST(ScreenBlocks, EachModeHasOneBlockLengthAndHeadersMustFitIt) {
    const struct { int mode; long bytes; } table[] = {
        {18, 153606}, {0x101, 307206}, {0x102, 240006},
        {0x103, 480006}, {0x104, 393222}, {0x105, 786438}, {0x13, 0},
    };
    for (const auto& row : table) EXPECT_EQ(screen_block_bytes(row.mode), row.bytes) << row.mode;

    FigureHeader header{};
    header.mode = 0x102, header.maxx = 799, header.maxy = 599, header.image_size = 240006;
    EXPECT_TRUE(header_fits_mode(header));
    // Each spoiler changes a single field (another width, another height, another size, or a mode
    // with no block), and each change alone must make the header not fit.
    for (auto spoil : std::vector<std::function<void(FigureHeader&)>>{
             [](FigureHeader& h) { h.maxx = 1023; }, [](FigureHeader& h) { h.maxy = 479; },
             [](FigureHeader& h) { h.image_size = 480006; }, [](FigureHeader& h) { h.mode = 0x13; }}) {
        FigureHeader spoiled = header;
        spoil(spoiled);
        EXPECT_FALSE(header_fits_mode(spoiled));
    }
}

}  // namespace
