// The ray screen: potential range, angle range, number of rays and colour on
// the text screen; then the figure comes back and the rays are drawn over
// it, one after another, until the angles are used up or Esc or Enter.
#include <cmath>
#include <string>

#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
#include "explore/figure_screen.h"
#include "explore/rays.h"
#include "palette/palette.h"
#include "platform/host/console.h"
#include "platform/host/keyboard.h"
#include "platform/kit/graphics.h"
#include "screen/input_fields.h"
#include "screen/screen.h"

HeapImage screen_image;

namespace {

int read_field(int row, const char* label, double* value) { return read_real_field(row, label, value); }
int read_field(int row, const char* label, int* value) { return read_int_field(row, label, value); }

// Asks for the field until `accept` holds for the value; 1 after Esc. A
// refused value rings the bell and the field is asked afresh with its default.
template <typename T, typename Accept>
int read_accepted(int row, const char* label, T* value, Accept accept) {
    const T fallback = *value;
    for (;;) {
        if (read_field(row, label, value) != 0) return 1;
        if (accept(*value)) return 0;
        console::bell();
        *value = fallback;
        put_text(row, 1, 15, std::string(static_cast<size_t>(last_col - 1), ' ').c_str());
    }
}

// A potential must be positive: the walk towards it shrinks the potential
// by a factor and would never reach 0 or less. `colours` is the number of
// colours of the figure's mode: colour 0 would mark pixels as not yet
// computed, and a larger one would wrap. The angles also take fractions p/q.
int read_parameters(RayParameters& p, int colours) {
    const auto potential = [](double g) { return std::isfinite(g) && g > 0.0; };
    const auto any = [](auto) { return true; };
    const auto drawable = [colours](int c) { return c >= 1 && c < colours; };
    return read_accepted(10, "Gmin ", &p.g_min, potential) != 0 ||
                   read_accepted(11, "Gmax ", &p.g_max, potential) != 0 ||
                   read_angle_field(13, "Start angle t0 ", &p.t0) != 0 ||
                   read_angle_field(14, "End angle t1   ", &p.t1) != 0 ||
                   read_accepted(16, "Number of Rays ", &p.rays, any) != 0 ||
                   read_accepted(18, "Color          ", &p.colour, drawable) != 0
               ? 1
               : 0;
}

void show_ray_screen(bool mset_figure) {
    set_mode(-1);
    draw_frame();
    put_text(3, 22, 12,
             mset_figure ? "Trace External Rays over MSet Figure" : "Trace External Rays over JSet Figure");
    put_text(5, 9, 12, "Instructions:");
    put_text(7, 9, 14, "Press Enter to accept a default value, or enter your");
    put_text(8, 9, 14, "your own value.");
    put_text(last_row, 29, 10, " Press Esc to quit ");
}

// One ray of angle t; false when Esc or Enter asks to stop the drawing.
bool draw_one_ray(bool mset_figure, bool deep_figure, double t, const RayParameters& p) {
    if (deep_figure) {
        const bool go_on = mset_figure ? deep_mset_ray(t, p.g_max, p.g_min) : deep_jset_ray(t, p.g_max, p.g_min);
        if (!go_on) return false;
    } else if (mset_figure) {
        mset_ray(t, p.g_max, p.g_min);
    } else {
        jset_ray(t, p.g_max, p.g_min);
    }
    return !ray_stop_requested();
}

}  // namespace

bool ray_stop_requested() {
    if (!keyboard::key_waiting()) return false;
    const int code = keyboard::read_raw();
    return code == 27 || code == 13;
}

RayParameters default_ray_parameters(char type) {
    // The JSet's lowest potential is the double just above the one nearest 1e-5.
    if (type != 'J') return {0.0001, 2.5, 0.0, 1.0, 100, 2};
    return {1.0000000000000003e-5, 1.5, 0.0, 1.0, 100, 2};
}

void restore_figure_screen() {
    set_mode(figure_origin == 0 ? default_mode : fig.mode);
    apply_palette();
    screen_image.put_back();
    screen_image.release();
}

void trace_rays() {
    const bool mset_figure = fig.type != 'J';
    const int colours = fig.num_colors;  // of the figure's mode, before the text screen
    const bool deep_figure = window_is_deep();  // of the figure's window, before the text screen
    RayParameters p = default_ray_parameters(fig.type);
    if (deep_figure) p.g_min = deep_ray_g_min;
    show_ray_screen(mset_figure);
    if (read_parameters(p, colours) != 0) {
        restore_figure_screen();
        return;
    }
    const double step = (p.t1 - p.t0) / p.rays;
    restore_figure_screen();
    gfx::set_color(p.colour);
    if (deep_figure) set_up_deep_geometry();
    if (!mset_figure) set_jset_polynomial();
    // The angle grows by repeated addition; a step that does not move it on
    // (negative, or too small for t) would draw the same rays for ever.
    for (double t = p.t0; t < p.t1;) {
        if (!draw_one_ray(mset_figure, deep_figure, t, p)) return;
        const double next = t + step;
        if (!(next > t)) return;
        t = next;
    }
}
