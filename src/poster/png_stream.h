// An indexed PNG written row by row, so that a picture of any height needs
// the memory of one row; a file is written under a temporary name and
// renamed into place only when complete (poster/output_file.h).
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "poster/output_file.h"

class PngStream {
public:
    // `colours` entries (16 or 256) of 8-bit red, green, blue; with
    // dots_per_inch > 0 the resolution is recorded too.
    PngStream(const std::string& path, int width_px, int height_px, const uint8_t (*rgb)[3],
              int colours, int dots_per_inch);
    ~PngStream();  // an unfinished picture leaves nothing under its name
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    bool ok() const { return !failed_; }
    bool write_row(const uint8_t* indices);  // one colour index per byte
    bool finish();                           // after the last row
    // Why the picture could not be written: the system's reason when it gave one.
    std::string problem() const;

private:
    bool write_packed_row(const uint8_t* row);

    OutputFile file_;
    int width_px_;
    std::vector<uint8_t> packed_;  // a row of a 16-colour picture, two pixels a byte
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    bool failed_ = false;
};
