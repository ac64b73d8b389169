// libpng reports errors by longjmp; every function that calls it sets its
// jump point first and holds no object with a destructor across the calls.
#include "poster/png_stream.h"

#include <cmath>
#include <zlib.h>

namespace {

void write_bytes(png_structp png, png_bytep data, png_size_t size) {
    auto* file = static_cast<OutputFile*>(png_get_io_ptr(png));
    if (!file->write(data, size)) png_error(png, "write failed");
}

void no_flush(png_structp) {}

void silent_warning(png_structp, png_const_charp) {}

// The failure is reported once, by the program, with the system's reason.
[[noreturn]] void silent_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Two 4-bit indices a byte, the left one in the high half: packed here
// rather than by libpng, which takes a pixel at a time.
void pack_nibbles(const uint8_t* indices, int width_px, uint8_t* packed) {
    const int pairs = width_px / 2;
    for (int i = 0; i < pairs; ++i)
        packed[i] = static_cast<uint8_t>(indices[2 * i] << 4 | (indices[2 * i + 1] & 15));
    if (width_px % 2) packed[pairs] = static_cast<uint8_t>(indices[width_px - 1] << 4);
}

}  // namespace

PngStream::PngStream(const std::string& path, int width_px, int height_px, const uint8_t (*rgb)[3],
                     int colours, int dots_per_inch)
    : file_(path), width_px_(width_px) {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, silent_error, silent_warning);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!file_.is_open() || !info_ || setjmp(png_jmpbuf(png_))) {
        failed_ = true;
        return;
    }
    png_set_write_fn(png_, &file_, write_bytes, no_flush);
    // Fast compression: a figure is long runs of few colours, which
    // compression by runs packs well.
    png_set_compression_level(png_, Z_BEST_SPEED);
    png_set_compression_strategy(png_, Z_RLE);
    png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    const int depth = colours <= 16 ? 4 : 8;
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(width_px), static_cast<png_uint_32>(height_px),
                 depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_color palette[256];
    for (int i = 0; i < colours; ++i) palette[i] = png_color{rgb[i][0], rgb[i][1], rgb[i][2]};
    png_set_PLTE(png_, info_, palette, colours);
    if (dots_per_inch > 0) {
        const auto per_metre = static_cast<png_uint_32>(std::lround(dots_per_inch / 0.0254));
        png_set_pHYs(png_, info_, per_metre, per_metre, PNG_RESOLUTION_METER);
    }
    png_write_info(png_, info_);
    if (depth < 8) packed_.resize(static_cast<size_t>(width_px + 1) / 2);
}

PngStream::~PngStream() {
    if (png_) png_destroy_write_struct(&png_, info_ ? &info_ : nullptr);
}

bool PngStream::write_row(const uint8_t* indices) {
    if (failed_) return false;
    if (!packed_.empty()) {
        pack_nibbles(indices, width_px_, packed_.data());
        indices = packed_.data();
    }
    return write_packed_row(indices);
}

bool PngStream::write_packed_row(const uint8_t* row) {
    if (setjmp(png_jmpbuf(png_))) {
        failed_ = true;
        return false;
    }
    png_write_row(png_, row);
    return true;
}

std::string PngStream::problem() const {
    const std::string reason = file_.problem();
    return reason.empty() ? "cannot write the PNG file" : "cannot write the PNG file: " + reason;
}

bool PngStream::finish() {
    if (failed_) return false;
    if (setjmp(png_jmpbuf(png_))) {
        failed_ = true;
        return false;
    }
    png_write_end(png_, nullptr);
    return file_.commit();
}
