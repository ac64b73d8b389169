// The figure file format: a 177-byte header and the image block of the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr size_t figure_header_bytes = 177;
extern const char figure_signature[8];  // "TAVF0.97", no terminating zero

// The header's fields as the file holds them (see header_to_bytes for offsets).
struct FigureHeader {
    char signature[8];
    char type;
    int16_t mode, finished;
    int32_t maxx, maxy, color, connected, maxiter, maxperiod, minrecur, pal;
    double c_real, c_imag, dx, dy, height, runtime, thickness, x_center, y_center;
    double xmax, xmin, ymax, ymin;
    char map[12];
    uint8_t reserved1[8];
    int32_t image_size;
    uint8_t reserved2[4];
};
extern FigureHeader figure_header;

void header_from_state();
void state_from_header();
void header_to_bytes(const FigureHeader& header, uint8_t bytes[figure_header_bytes]);
void header_from_bytes(const uint8_t bytes[figure_header_bytes], FigureHeader& header);

enum class HeaderCheck { ok, not_a_figure_file, unavailable_mode };
// Reads the 177 header bytes into figure_header and checks signature and mode.
// A file shorter than a header is not a figure file (the record is untouched).
HeaderCheck read_figure_header(FILE* file);
// The checks alone, in their order: signature, then a usable mode of the table.
HeaderCheck check_figure_header(const FigureHeader& header);

// Bytes of the whole-screen image block of a mode (153606 for mode 18 ..
// 786438 for 0x105), or 0 for a number not in the mode table.
long screen_block_bytes(int mode);
// Whether the header describes a whole screen of its mode: maxx, maxy and
// image_size as that mode has them. Readers check this before they trust
// image_size, and then must still read all of the block.
bool header_fits_mode(const FigureHeader& header);
