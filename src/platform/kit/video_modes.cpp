// The kit's video modes: the mode table, switching modes and reporting the
// video configuration. The display memory of a graphics mode is one byte per
// pixel whatever the mode's depth; the depth shows only in the colour mask
// and in the layout of image blocks.
#include "platform/kit/graphics.h"
#include "platform/kit/kit_state.h"

namespace gfx {

Screen screen;
KitState kit;

namespace {

Display attached{[] { return false; }, [] {}};

struct GraphicsMode {
    int number;
    int16_t width_px, height_px, colours, bits_per_pixel;
};

constexpr GraphicsMode graphics_modes[] = {
    {18, 640, 480, 16, 4},      {0x101, 640, 480, 256, 8},
    {0x102, 800, 600, 16, 4},   {0x103, 800, 600, 256, 8},
    {0x104, 1024, 768, 16, 4},  {0x105, 1024, 768, 256, 8},
};

constexpr int16_t text_mode_number = 3;  // what the start-up mode reports
constexpr int16_t super_vga = 7, analog_colour = 6, no_display = -1;
constexpr int16_t video_memory_kb = 1024;
constexpr int surface_mode = 0;  // an off-screen surface: no mode of the table

const GraphicsMode* find_mode(int number) {
    for (const GraphicsMode& graphics : graphics_modes)
        if (graphics.number == number) return &graphics;
    return nullptr;
}

// What every mode change resets: colour, pen, cursor and vector-text style.
void reset_drawing_state(int colours) {
    kit.colours = colours;
    screen.colour_mask = colours - 1;
    screen.draw_colour = 0;
    kit.text_colour = 15;  // white in every default palette
    kit.pen_x = kit.pen_y = 0;
    kit.cursor_row = kit.cursor_column = 0;
    kit.vector_text = VectorTextStyle{};
    kit.vector_text.height_px = 16;  // a text cell, until the program sets its own size
    kit.vector_text.width_px = 8;
}

void enter_text_mode() {
    kit.mode = text_mode;
    kit.pixels.clear();
    kit.pixels.shrink_to_fit();
    screen.pixels = nullptr;
    screen.width_px = screen.height_px = 0;
    kit.bits_per_pixel = 4;
    kit.text_columns = 80;
    kit.text_rows = 25;
    kit.cells.assign(80 * 25, TextCell{});
    reset_drawing_state(16);
    kit.text_colour = 7;
}

void enter_graphics_mode(const GraphicsMode& graphics) {
    kit.mode = graphics.number;
    kit.pixels.assign(static_cast<size_t>(graphics.width_px) * graphics.height_px, 0);
    screen.pixels = kit.pixels.data();
    screen.width_px = graphics.width_px;
    screen.height_px = graphics.height_px;
    kit.bits_per_pixel = graphics.bits_per_pixel;
    kit.text_columns = graphics.width_px / 8;
    kit.text_rows = graphics.height_px / 16;
    kit.cells.clear();
    reset_drawing_state(graphics.colours);
}

}  // namespace

int set_video_mode(int mode) {
    if (mode == text_mode) {
        enter_text_mode();
    } else {
        const GraphicsMode* graphics = find_mode(mode);
        if (!graphics || !attached.present()) return 0;
        enter_graphics_mode(*graphics);
    }
    install_default_palette();
    attached.mode_set();
    return 1;
}

void attach_display(const Display& display) { attached = display; }

void set_surface_mode(int width_px, int height_px, int colours) {
    kit.mode = surface_mode;
    kit.pixels.assign(static_cast<size_t>(width_px) * height_px, 0);
    screen.pixels = kit.pixels.data();
    screen.width_px = width_px;
    screen.height_px = height_px;
    kit.bits_per_pixel = colours == 256 ? 8 : 4;
    kit.text_columns = width_px / 8;
    kit.text_rows = height_px / 16;
    kit.cells.clear();
    reset_drawing_state(colours);
}

void get_video_config(VideoConfig& config) {
    config = VideoConfig{};
    config.x_pixels = static_cast<int16_t>(screen.width_px);
    config.y_pixels = static_cast<int16_t>(screen.height_px);
    config.text_columns = static_cast<int16_t>(kit.text_columns);
    config.text_rows = static_cast<int16_t>(kit.text_rows);
    config.colours = static_cast<int16_t>(kit.colours);
    config.bits_per_pixel = static_cast<int16_t>(in_text_mode() ? 0 : kit.bits_per_pixel);
    config.pages = 1;
    config.mode = static_cast<int16_t>(in_text_mode() ? text_mode_number : kit.mode);
    const bool display = attached.present();
    config.adapter = display ? super_vga : no_display;
    config.monitor = display ? analog_colour : 0;
    config.memory_kb = video_memory_kb;
}

void set_color(int colour) { screen.draw_colour = static_cast<uint8_t>(colour & screen.colour_mask); }

int get_color() { return screen.draw_colour; }

}  // namespace gfx
