// Speed of the graphics kit, as ratios measured in one run:
// - a whole 1024 x 768 screen painted through set_pixel (counter
//   pixels_per_s), against filling the same memory at once (counter
//   vs_memset);
// - a filled disk of radius 32767 that covers the screen, against a filled
//   rectangle of the screen (counter vs_rectangle; goal: near 1, the rows
//   off screen cost nothing), and the same disk showing only its top rows
//   (counter top_rows_us);
// - get image and put image of a whole 1024 x 768 x 256 screen, against
//   copying its pixels twice (counter vs_memcpy), and the same in the
//   16-colour planar layout (counter planar_ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/host/host.h"
#include "platform/kit/graphics.h"
#include "wall_clock.h"

namespace {

void use_mode(int mode) {
    host::start_headless("");
    gfx::set_video_mode(mode);
}

size_t screen_bytes() { return static_cast<size_t>(gfx::screen.width_px) * gfx::screen.height_px; }

void BM_SetPixelFullScreen(benchmark::State& state) {
    use_mode(0x105);
    double pixel_ms = 0, memset_ms = 0;
    int colour = 1;
    for (auto _ : state) {
        gfx::set_color(colour++);
        pixel_ms += ms_of([] {
            for (int y = 0; y < 768; ++y)
                for (int x = 0; x < 1024; ++x) gfx::set_pixel(x, y);
        });
        benchmark::DoNotOptimize(gfx::screen.pixels[1000]);
        memset_ms += ms_of([] { std::memset(gfx::screen.pixels, 7, screen_bytes()); });
        benchmark::ClobberMemory();
    }
    const double pixels = 1024.0 * 768 * static_cast<double>(state.iterations());
    state.counters["pixels_per_s"] = pixels / (pixel_ms / 1000);
    state.counters["vs_memset"] = pixel_ms / memset_ms;
}
BENCHMARK(BM_SetPixelFullScreen)->Unit(benchmark::kMillisecond);

void BM_HugeClippedDisk(benchmark::State& state) {
    use_mode(0x105);
    double disk_ms = 0, rectangle_ms = 0, top_rows_ms = 0;
    for (auto _ : state) {
        gfx::set_color(3);
        disk_ms += ms_of([] { gfx::ellipse(gfx::Fill::interior, -32767, -32767, 32767, 32767); });
        rectangle_ms += ms_of([] { gfx::rectangle(gfx::Fill::interior, 0, 0, 1023, 767); });
        // Centre far below: only the top few rows of the disk are on screen.
        top_rows_ms += ms_of([] { gfx::ellipse(gfx::Fill::interior, -32000, 760, 32000, 32767); });
        benchmark::ClobberMemory();
    }
    state.counters["vs_rectangle"] = disk_ms / rectangle_ms;
    state.counters["top_rows_us"] = 1000 * top_rows_ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HugeClippedDisk)->Unit(benchmark::kMillisecond);

double image_round_trip_ms(std::vector<uint8_t>& block) {
    return ms_of([&] {
        gfx::get_image(0, 0, static_cast<gfx::coord>(gfx::screen.width_px - 1),
                       static_cast<gfx::coord>(gfx::screen.height_px - 1), block.data());
        gfx::put_image(0, 0, block.data(), block.size());
    });
}

void BM_ImageWholeScreen(benchmark::State& state) {
    use_mode(0x104);
    std::vector<uint8_t> planar(static_cast<size_t>(gfx::image_size(0, 0, 1023, 767)));
    use_mode(0x105);
    std::vector<uint8_t> block(static_cast<size_t>(gfx::image_size(0, 0, 1023, 767)));
    for (size_t i = 0; i < screen_bytes(); ++i) gfx::screen.pixels[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> copy(screen_bytes());
    double image_ms = 0, copy_ms = 0, planar_ms = 0;
    for (auto _ : state) {
        image_ms += image_round_trip_ms(block);
        copy_ms += ms_of([&] {
            std::memcpy(copy.data(), gfx::screen.pixels, copy.size());
            std::memcpy(gfx::screen.pixels, copy.data(), copy.size());
        });
        benchmark::ClobberMemory();
    }
    use_mode(0x104);
    for (int i = 0; i < 3; ++i) planar_ms += image_round_trip_ms(planar) / 3;
    state.counters["vs_memcpy"] = image_ms / copy_ms;
    state.counters["planar_ms"] = planar_ms;
}
BENCHMARK(BM_ImageWholeScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
