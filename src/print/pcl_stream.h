// The LaserJet II print job: page geometry for the chosen orientation and
// resolution, the PCL command strings, and the whole stream built from the
// pixels on the screen (colour 2 prints black, every other colour white).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

constexpr int portrait = 1;   // screen rows become raster rows
constexpr int landscape = 2;  // screen columns become raster rows, rightmost first

// The boundary colour of every scheme: the only colour that prints black.
constexpr int black_colour = 2;

// The highest resolution choice offered for a figure's video mode and an
// orientation: 2, 3 or 4; 0 for a number that is not a figure mode.
int highest_resolution(int mode, int orientation);
// The raster resolution of a choice: 1 300 dpi, 2 150, 3 100, 4 75.
int dots_per_inch(int resolution);

// Where the picture lands on the page, in dots of 1/300 inch, and the
// raster's shape.
struct PageGeometry {
    int x_dots, y_dots;
    int row_bytes;    // bytes of each raster row
    int raster_rows;
};
PageGeometry page_geometry(int orientation, int resolution, int maxx, int maxy);

// The command strings. A full job (LPT1, PCL file) resets the printer and
// places the picture; raster data alone (HP file) only sets the resolution.
std::string job_header(const PageGeometry& page, int dpi, bool full_job);
std::string row_header(int row_bytes);
extern const char end_of_raster[];
std::string page_footer(const char* figure_name);
extern const char job_end[];

// The bits of raster row k taken from the current screen: a 1 for every
// pixel of colour 2. `bytes` receives page.row_bytes bytes.
void raster_row(int orientation, int k, const PageGeometry& page, uint8_t* bytes);

// One print job: what it is made of and where each byte goes.
struct PrintJob {
    int orientation;
    int resolution;   // 1..4, also the 300-dpi dots one pixel covers
    bool full_job;
    const char* figure_name;  // as listed, for the identification line
    std::function<void(uint8_t)> put;  // hands one byte to the output
};

// Sends the whole stream: header, every raster row, end of raster and, for a
// full job, footer and job end. After each row two progress marks are set on
// the screen in the current colour, on pixels already read.
void send_print_stream(const PrintJob& job);
