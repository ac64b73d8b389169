// The print job's pieces: page geometry, resolutions offered, the command
// strings, the raster bits read from the screen, the whole stream, and the
// figure drawn again for the print with its frame and progress marks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/figure/figure_state.h"
#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "print/pcl_stream.h"
#include "print/print_steps.h"
#include "screen/screen.h"
#include "support/run_tavix.h"

namespace {

// Every expected command below is built from this escape byte.
const std::string esc = "\x1B";

// maxx and maxy are the last pixel indices; row_bytes is the raster row's pixels over 8 and
// raster_rows the count of those rows.
struct GeometryCase {
    int maxx, maxy, orientation, resolution;
    int x_dots, y_dots, row_bytes, raster_rows;
};

// Portrait sends screen rows (640 / 8 = 80 bytes, 480 rows); landscape sends columns (480 / 8 = 60
// bytes, 640 rows). The dot positions depend on orientation, resolution and screen size.
TEST(PageGeometry, EveryScreenOrientationAndResolution) {
    const GeometryCase cases[] = {
        {639, 479, portrait, 1, 880, 400, 80, 480},    {639, 479, portrait, 2, 561, 400, 80, 480},
        {639, 479, portrait, 3, 241, 400, 80, 480},    {639, 479, landscape, 1, 960, 1270, 60, 640},
        {639, 479, landscape, 2, 721, 951, 60, 640},   {639, 479, landscape, 3, 481, 631, 60, 640},
        {639, 479, landscape, 4, 242, 312, 60, 640},   {799, 599, portrait, 1, 800, 400, 100, 600},
        {799, 599, portrait, 2, 401, 400, 100, 600},   {799, 599, portrait, 3, 1, 400, 100, 600},
        {799, 599, landscape, 1, 900, 1190, 75, 800},  {799, 599, landscape, 2, 601, 791, 75, 800},
        {799, 599, landscape, 3, 301, 391, 75, 800},   {1023, 767, portrait, 1, 688, 400, 128, 768},
        {1023, 767, portrait, 2, 177, 400, 128, 768},  {1023, 767, landscape, 1, 816, 1078, 96, 1024},
        {1023, 767, landscape, 2, 433, 567, 96, 1024},
    };
    for (const GeometryCase& c : cases) {
        const PageGeometry page = page_geometry(c.orientation, c.resolution, c.maxx, c.maxy);
        // All cases run in one loop, so the trace names the case behind any failure.
        SCOPED_TRACE(testing::Message() << c.maxx + 1 << "x" << c.maxy + 1 << " orientation "
                                        << c.orientation << " r " << c.resolution);
        EXPECT_EQ(page.x_dots, c.x_dots);
        EXPECT_EQ(page.y_dots, c.y_dots);
        EXPECT_EQ(page.row_bytes, c.row_bytes);
        EXPECT_EQ(page.raster_rows, c.raster_rows);
    }
}

TEST(Resolutions, HighestChoiceByModeAndOrientation) {
    // Each row is mode, highest portrait and highest landscape resolution; modes outside the six
    // graphics modes get 0, and only 640 x 480 reaches 4 in landscape.
    const int table[][3] = {{18, 3, 4},    {0x101, 3, 4}, {0x102, 3, 3}, {0x103, 3, 3},
                            {0x104, 2, 2}, {0x105, 2, 2}, {0x13, 0, 0},  {3, 0, 0}};
    for (const auto& row : table) {
        EXPECT_EQ(highest_resolution(row[0], portrait), row[1]) << row[0];
        EXPECT_EQ(highest_resolution(row[0], landscape), row[2]) << row[0];
    }
    const int dpi[] = {300, 150, 100, 75};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(dots_per_inch(r), dpi[r - 1]);
}

TEST(Commands, FullJobPlacesThePictureAndRasterDataDoesNot) {
    // Landscape at resolution 4 on 640 x 480 gives 242 and 312 dots, which appear in the position
    // command below.
    const PageGeometry landscape_75 = page_geometry(landscape, 4, 639, 479);
    EXPECT_EQ(job_header(landscape_75, 75, true),
              esc + "E" + esc + "*p242x312Y" + esc + "*t75R" + esc + "*r1A");
    // Without a full job there is no reset and no position command: only the resolution and the
    // raster start.
    EXPECT_EQ(job_header(landscape_75, 75, false), esc + "*t75R" + esc + "*r1A");
    const PageGeometry portrait_100 = page_geometry(portrait, 3, 799, 599);
    EXPECT_EQ(job_header(portrait_100, 100, true),
              esc + "E" + esc + "*p1x400Y" + esc + "*t100R" + esc + "*r1A");
    // The count is the bytes that follow the header: 60 for a landscape row.
    EXPECT_EQ(row_header(60), esc + "*b60W");
    EXPECT_EQ(std::string(end_of_raster), esc + "*rB");
    EXPECT_EQ(page_footer("FIG1.BMP"),
              esc + "&a0C" + esc + "&a0R" + esc + "(s16.66H" + "TAVIX ver. 0.97    File:  FIG1.BMP");
    EXPECT_EQ(std::string(job_end), esc + "&l1T" + esc + "E");
}

// The base ends at the first point ("A.B.BMP" gives "A") and keeps its case; LPT1 output has no
// file name.
TEST(OutputFileName, BaseUpToTheFirstPointAndTheKindsExtension) {
    struct Case {
        const char* figure;
        int output;
        const char* expected;
    } cases[] = {
        {"FIG1.BMP", output_pcl_file, "FIG1.PCL"}, {"FIG1.BMP", output_hp_file, "FIG1.HP"},
        {"fig1.bmp", output_pcl_file, "fig1.PCL"}, {"A.B.BMP", output_hp_file, "A.HP"},
        {"ABCDEFGH.BMP", output_pcl_file, "ABCDEFGH.PCL"}, {"FIG1.BMP", output_lpt1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(output_file_name(c.figure, c.output), c.expected) << c.figure;
}

// A 640 x 480 screen of colour 1 with a few pixels of other colours.
class ScreenRaster : public ::testing::Test {
protected:
    void SetUp() override {
        // The static flag starts the headless host only once for all tests of this fixture; each
        // test still gets a fresh screen filled with colour 1.
        static bool started = false;
        if (!started) host::start_headless(nullptr);
        started = true;
        set_mode(0x101);
        gfx::set_color(1);
        gfx::rectangle(gfx::Fill::interior, 0, 0, 639, 479);
    }
    // Leaves colour as the current colour.
    void paint(int x, int y, int colour) {
        gfx::set_color(colour);
        gfx::set_pixel(x, y);
    }
    std::vector<uint8_t> row(int orientation, int k) {
        const PageGeometry page = page_geometry(orientation, 1, 639, 479);
        // Filled with 0xAA so that any byte raster_row leaves unwritten breaks the zero checks.
        std::vector<uint8_t> bytes(static_cast<size_t>(page.row_bytes), 0xAA);
        raster_row(orientation, k, page, bytes.data());
        return bytes;
    }
};

// Pixel (16, 7) is the top bit of byte 2 (16 / 8); each paint overwrites the same pixel, so only
// the current colour counts.
TEST_F(ScreenRaster, OnlyColourTwoPrintsBlack) {
    for (int colour : {0, 1, 3, 4, 12, 15, 255}) {
        paint(16, 7, colour);
        EXPECT_EQ(row(portrait, 7)[2], 0) << colour;
    }
    paint(16, 7, 2);
    EXPECT_EQ(row(portrait, 7)[2], 0x80);
}

TEST_F(ScreenRaster, PortraitRowsAreScreenRowsLeftmostPixelInTheTopBit) {
    // x 0 is the top bit of byte 0, x 15 the lowest bit of byte 1, x 639 the lowest bit of byte
    // 79.
    paint(0, 5, 2), paint(15, 5, 2), paint(639, 5, 2);
    const std::vector<uint8_t> bytes = row(portrait, 5);
    ASSERT_EQ(bytes.size(), 80u);
    EXPECT_EQ(bytes[0], 0x80);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[79], 0x01);
    for (size_t j = 2; j < 79; ++j) EXPECT_EQ(bytes[j], 0) << j;
    EXPECT_EQ(row(portrait, 4), std::vector<uint8_t>(80, 0));
}

TEST_F(ScreenRaster, LandscapeRowsAreColumnsFromTheRightTopPixelInTheTopBit) {
    // Landscape row 0 is column 639 read downwards: y 0 gives 0x80 in byte 0, y 9 gives 0x40 in
    // byte 1, y 479 the lowest bit of byte 59; row 639 is column 0, where y 8 is the top bit of
    // byte 1.
    paint(639, 0, 2), paint(639, 9, 2), paint(639, 479, 2), paint(0, 8, 2);
    const std::vector<uint8_t> first = row(landscape, 0);
    ASSERT_EQ(first.size(), 60u);
    EXPECT_EQ(first[0], 0x80);
    EXPECT_EQ(first[1], 0x40);
    EXPECT_EQ(first[59], 0x01);
    const std::vector<uint8_t> last = row(landscape, 639);
    EXPECT_EQ(last[1], 0x80);
    EXPECT_EQ(last[0], 0);
}

TEST_F(ScreenRaster, StreamInOrderWithMarksOnRowsAlreadyRead) {
    paint(20, 3, 2);
    std::string sent;
    // The marks take the current colour, here 12.
    gfx::set_color(12);
    send_print_stream({portrait, 1, false, "FIG1.BMP", [&sent](uint8_t b) { sent += static_cast<char>(b); }});
    std::string expected = esc + "*t300R" + esc + "*r1A";
    for (int k = 0; k < 480; ++k) {
        std::string bytes(80, '\0');
        // x 20 is byte 2 (20 / 8), bit 20 % 8 = 4 from the top: 0x08.
        if (k == 3) bytes[2] = 0x08;
        expected += esc + "*b80W" + bytes;  // the marks of row k-1 never reach row k
    }
    EXPECT_EQ(sent, expected + esc + "*rB");
    // Both ends of the last and first rows carry marks, while (1, 1) keeps the fill, so only the
    // row ends are marked.
    EXPECT_EQ(gfx::get_pixel(0, 479), 12);
    EXPECT_EQ(gfx::get_pixel(639, 0), 12);
    EXPECT_EQ(gfx::get_pixel(1, 1), 1);
}

TEST_F(ScreenRaster, FullJobEndsWithFooterAndJobEnd) {
    std::string sent;
    send_print_stream({landscape, 4, true, "FIG1.BMP", [&sent](uint8_t b) { sent += static_cast<char>(b); }});
    const std::string head = esc + "E" + esc + "*p242x312Y" + esc + "*t75R" + esc + "*r1A";
    const std::string tail = esc + "*rB" + page_footer("FIG1.BMP") + esc + "&l1T" + esc + "E";
    // Each of the 640 rows is a 6-byte row header (escape plus "*b60W") and 60 data bytes.
    ASSERT_EQ(sent.size(), head.size() + 640 * (6 + 60) + tail.size());
    EXPECT_EQ(sent.substr(0, head.size()), head);
    EXPECT_EQ(sent.substr(sent.size() - tail.size()), tail);
}

TEST_F(ScreenRaster, NoStringLongerThanAHundredCharacters) {
    // The footer must appear cut to its first 100 characters and followed directly by the job end.
    const std::string name(120, 'N');
    std::string sent;
    send_print_stream({portrait, 1, true, name.c_str(), [&sent](uint8_t b) { sent += static_cast<char>(b); }});
    const std::string footer = page_footer(name.c_str()).substr(0, 100);
    EXPECT_NE(sent.find(footer + esc + "&l1T"), std::string::npos);
}

// LPT1 is a scratch file here; the screen shows what a print leaves: the
// figure drawn again, the frame in colour 2 and the marks in colour 12 at
// both ends of every row (portrait) or column (landscape) sent.
TEST_F(ScreenRaster, PrintRedrawsTheFigureFramesItAndMarksEveryLineSent) {
    const ScratchDir dir;
    // LPT1 output goes to a scratch file; the 1 replaces any existing value.
    setenv("TAVIX_LPT1", dir.file("lpt1.out").c_str(), 1);
    paint(5, 5, 3);
    // The saved screen, with pixel (5, 5) in colour 3, is what print_figure draws again.
    std::vector<uint8_t> block(static_cast<size_t>(gfx::image_size(0, 0, 639, 479)));
    gfx::get_image(0, 0, 639, 479, block.data());
    fig.mode = 0x101, fig.pal = 1;
    for (int orientation : {portrait, landscape}) {
        SCOPED_TRACE(orientation);
        set_mode(-1);
        ASSERT_TRUE(print_figure("FIG1.BMP", {orientation, 1, output_lpt1}, block.data(), block.size()));
        // Colour 3 back at (5, 5) shows the figure was redrawn from block; (6, 6) keeps the fill
        // colour.
        EXPECT_EQ(gfx::get_pixel(5, 5), 3);
        EXPECT_EQ(gfx::get_pixel(6, 6), 1);
        // Portrait marks cover the left and right edges, landscape marks the
        // top and bottom; the other two edges keep the frame.
        const bool rows = orientation == portrait;
        for (int x = 0; x < 640; ++x) {
            // In portrait the row marks cover x 0 and 639 on every row, corners included; in
            // landscape the column marks cover the whole top and bottom rows.
            ASSERT_EQ(gfx::get_pixel(x, 0), rows && x > 0 && x < 639 ? 2 : 12) << x;
            ASSERT_EQ(gfx::get_pixel(x, 479), rows && x > 0 && x < 639 ? 2 : 12) << x;
        }
        for (int y = 1; y < 479; ++y) {
            ASSERT_EQ(gfx::get_pixel(0, y), rows ? 12 : 2) << y;
            ASSERT_EQ(gfx::get_pixel(639, y), rows ? 12 : 2) << y;
        }
    }
    unsetenv("TAVIX_LPT1");
    // FIG1.BMP portrait: a 25-byte header, 480 rows of 6 + 80 bytes, then 64 bytes: 4 for the
    // raster end, a 53-byte footer (5 + 5 + 9 + 34 characters of text) and a 7-byte job end.
    // Landscape's header is 26 bytes, because its position numbers are longer.
    EXPECT_EQ(dir.read("lpt1.out").size(), (25 + 480 * (6 + 80) + 64) + (26 + 640 * (6 + 60) + 64));  // both jobs
}

}  // namespace
