// The 177 header bytes, packed field by field, little-endian on any host:
//   0 signature[8]   8 type   9 mode (int16)   11 finished (int16)
//  13 .. 41  maxx maxy color connected maxiter maxperiod minrecur pal (int32)
//  45 .. 141 c_real c_imag dx dy height runtime thickness x_center y_center
//            xmax xmin ymax ymin (IEEE double)
// 149 map[12]   161 reserved[8]   169 image_size (int32)   173 reserved[4]
#include <cstring>
#include <initializer_list>

#include "files/figure_file.h"

namespace {

// Packer writes each field at a moving cursor and never checks the end of the buffer, so the calls
// made on it must add up to exactly 177 bytes.
class Packer {
public:
    explicit Packer(uint8_t* bytes) : at_(bytes) {}
    void raw(const void* data, size_t n) {
        std::memcpy(at_, data, n);
        at_ += n;
    }
    // Writes the low n bytes of value, least significant first, so the layout is little-endian on
    // any host; for example 0x0112 with n = 2 gives the bytes 12 01.
    void u(uint64_t value, int n) {
        for (int k = 0; k < n; ++k) *at_++ = static_cast<uint8_t>(value >> (8 * k));
    }
    // The double's bits are copied into an integer and written as 8 little-endian bytes, which
    // matches the file only where the host's double is IEEE.
    void f64(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        u(bits, 8);
    }

private:
    uint8_t* at_;
};

class Unpacker {
public:
    explicit Unpacker(const uint8_t* bytes) : at_(bytes) {}
    void raw(void* data, size_t n) {
        std::memcpy(data, at_, n);
        at_ += n;
    }
    uint64_t u(int n) {
        uint64_t value = 0;
        // Byte k goes to bits 8k to 8k+7. The cast to uint64_t comes before the shift, so shifts
        // of 32 bits and more are defined for 8-byte values.
        for (int k = 0; k < n; ++k) value |= static_cast<uint64_t>(*at_++) << (8 * k);
        return value;
    }
    // Going through the unsigned type first wraps the value in two's complement, so the bytes FF
    // FF read as -1.
    int16_t i16() { return static_cast<int16_t>(static_cast<uint16_t>(u(2))); }
    int32_t i32() { return static_cast<int32_t>(static_cast<uint32_t>(u(4))); }
    double f64() {
        const uint64_t bits = u(8);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    const uint8_t* at_;
};

}  // namespace

void header_to_bytes(const FigureHeader& h, uint8_t bytes[figure_header_bytes]) {
    Packer p(bytes);
    p.raw(h.signature, 8);
    p.raw(&h.type, 1);
    // Only the low two bytes are written, so a negative int16 goes out as its two's-complement
    // pattern; -1 becomes FF FF.
    p.u(static_cast<uint16_t>(h.mode), 2);
    p.u(static_cast<uint16_t>(h.finished), 2);
    // These lists fix the file's field order: eight int32s at offsets 13 to 41 and thirteen
    // doubles at 45 to 141. Changing the order changes the format.
    for (int32_t v : {h.maxx, h.maxy, h.color, h.connected, h.maxiter, h.maxperiod, h.minrecur, h.pal})
        p.u(static_cast<uint32_t>(v), 4);
    for (double v : {h.c_real, h.c_imag, h.dx, h.dy, h.height, h.runtime, h.thickness, h.x_center,
                     h.y_center, h.xmax, h.xmin, h.ymax, h.ymin})
        p.f64(v);
    p.raw(h.map, 12);
    // The reserved bytes pass through as the record holds them, so a header that is read and
    // written back keeps them.
    p.raw(h.reserved1, 8);
    p.u(static_cast<uint32_t>(h.image_size), 4);
    p.raw(h.reserved2, 4);
}

// Must read in exactly the order header_to_bytes writes.
void header_from_bytes(const uint8_t bytes[figure_header_bytes], FigureHeader& h) {
    Unpacker p(bytes);
    p.raw(h.signature, 8);
    p.raw(&h.type, 1);
    h.mode = p.i16();
    h.finished = p.i16();
    for (int32_t* v : {&h.maxx, &h.maxy, &h.color, &h.connected, &h.maxiter, &h.maxperiod,
                       &h.minrecur, &h.pal})
        *v = p.i32();
    for (double* v : {&h.c_real, &h.c_imag, &h.dx, &h.dy, &h.height, &h.runtime, &h.thickness,
                      &h.x_center, &h.y_center, &h.xmax, &h.xmin, &h.ymax, &h.ymin})
        *v = p.f64();
    p.raw(h.map, 12);
    p.raw(h.reserved1, 8);
    h.image_size = p.i32();
    p.raw(h.reserved2, 4);
}
