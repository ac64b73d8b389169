// Figures whose window doubles resolve are computed by the double-precision
// engines alone: a table of them, down to the shallowest depth at which the
// doubles still hold, must paint exactly the pictures recorded before the
// deep engines existed (FNV-1a of the screen and of the window).
#include "engine/engine_fixture.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"

namespace {

// One table row per case. Type 'J' runs the JSet engine with c_real and c_imag, and any other type
// runs the MSet engine, which never reads those two fields. The two hashes are compared with the
// screen's bytes and with the window the engine derived.
struct ShallowFigure {
    const char* name;
    char type;
    int mode, color;
    double x, y, height, c_real, c_imag;
    int maxiter;
    uint64_t picture_hash, window_hash;
};

// gtest calls PrintTo when it prints a parameter, so a failing case is reported by its table name
// rather than as raw bytes.
void PrintTo(const ShallowFigure& f, std::ostream* os) { *os << f.name; }

// 64-bit FNV-1a. Each byte is XORed into the running hash, which is then multiplied by the FNV
// prime; unsigned wraparound keeps it modulo 2^64. The default start is the FNV offset basis, and
// an empty buffer returns it unchanged. Passing an earlier result as hash continues one hash over
// several buffers.
uint64_t fnv1a(const void* data, size_t size, uint64_t hash = 14695981039346656037ull) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// Hashes the raw bytes of seven doubles that the engine sets from the centre and height. A change
// in the last bit of any bound or pixel step changes the hash, and the order of the fields is part
// of the recorded value.
uint64_t window_hash() {
    const double window[] = {fig.xmin, fig.xmax, fig.ymin, fig.ymax, fig.dx, fig.dy, fig.four_dx};
    return fnv1a(window, sizeof window);
}

// Recorded with the double engines before the deep ones were added.
const ShallowFigure shallow_figures[] = {
    {"mset_default", 'M', mode_640x480x16, 2, -0.75, 0.0, 2.75, 0, 0, 126,
     0x74138a50ba5f37e1ull,
     0x10d3da3644793ac9ull},
    {"mset_seahorse_256", 'M', mode_640x480x256, 2, -0.7453, 0.1127, 6.5e-3, 0, 0, 500,
     0x295e3d2948289bc8ull,
     0x419a60d4845db9d6ull},
    {"mset_escape_time", 'M', mode_640x480x256, 4, -1.25066, 0.02012, 1.7e-4, 0, 0, 1000,
     0x1fef2d896c937d84ull,
     0x8072e82dc6d5eaa5ull},
    {"mset_binary", 'M', mode_640x480x16, 5, -0.16, 1.0405, 0.026, 0, 0, 300, 0xa10b591b18a71c47ull,
     0xfc57b793330f8539ull},
    {"mset_periods", 'M', mode_640x480x256, 6, -0.1, 0.65, 0.6, 0, 0, 400, 0xad59e3edbba7ae25ull,
     0x97ccd47e26920171ull},
    {"mset_deep_double", 'M', mode_640x480x256, 2, -1.7497591451303665, 0.0, 2e-9, 0, 0, 2000,
     0x0c9812068030c014ull,
     0xc03e60af7eda51ebull},
    {"jset_default", 'J', mode_640x480x16, 2, 0.0, 0.0, 3.0, 0.0, 1.0, 50, 0xdbbe544c95ee18e8ull,
     0xd1acbbe496629fbcull},
    {"jset_rabbit_256", 'J', mode_640x480x256, 3, 0.1, 0.05, 0.9, -0.122561, 0.744862, 400,
     0xc0f9235205debc2cull,
     0x2938a84c1840c462ull},
    {"jset_zoomed", 'J', mode_640x480x256, 1, 0.27, 0.006, 3e-7, 0.285, 0.01, 1500, 0x240778f8f76a9325ull,
     0x2f9eff707b8e57fdull},
};

class ShallowFigures : public EngineTest, public ::testing::WithParamInterface<ShallowFigure> {};

// The defaults go in first and the table's values overwrite them. For a JSet, c is set after
// set_jset_defaults so that the defaults cannot replace it.
TEST_P(ShallowFigures, PaintTheRecordedPicture) {
    const ShallowFigure& f = GetParam();
    use_mode(f.mode);
    if (f.type == 'J') {
        set_jset_defaults();
        fig.c_real = f.c_real;
        fig.c_imag = f.c_imag;
    } else {
        set_mset_defaults();
    }
    fig.x_center = f.x;
    fig.y_center = f.y;
    fig.height = f.height;
    fig.maxiter = f.maxiter;
    fig.color = f.color;
    // ASSERT ends the case on a nonzero return, so an unfinished picture is never hashed.
    ASSERT_EQ(f.type == 'J' ? compute_jset() : compute_mset(), 0);
    const std::vector<uint8_t> pixels = picture();
    EXPECT_EQ(fnv1a(pixels.data(), pixels.size()), f.picture_hash);
    EXPECT_EQ(window_hash(), f.window_hash);
}

// Each name becomes part of a test's name, so every name must be unique and use only letters,
// digits and underscores.
std::string figure_name(const ::testing::TestParamInfo<ShallowFigure>& figure) {
    return figure.param.name;
}

INSTANTIATE_TEST_SUITE_P(Table, ShallowFigures, ::testing::ValuesIn(shallow_figures), figure_name);

}  // namespace
