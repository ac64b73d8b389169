// The figure screen loop: computes the figure, reports the computing time,
// offers the function-key menu over the picture, and turns an accepted zoom
// box or a JSet made from a point into the next figure, without leaving.
#include "explore/figure_screen.h"

#include <cstdio>

#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/render/renderers.h"
#include "explore/measure.h"
#include "explore/rays.h"
#include "explore/review.h"
#include "explore/save.h"
#include "explore/short_real.h"
#include "explore/zoom_box.h"
#include "palette/palette.h"
#include "platform/dos/pointer.h"
#include "platform/host/console.h"
#include "platform/host/keyboard.h"
#include "screen/menu_box.h"
#include "screen/screen.h"

int figure_origin = 0;
HeapImage strip_image;

namespace {

enum class MenuOutcome { done, new_figure };

// Releases the strip on every way out of the figure screen.
struct StripHolder {
    ~StripHolder() { strip_image.release(); }
};

bool allocate_strip() {
    const ScreenRect strip{0, 0, static_cast<gfx::coord>(fig.maxx),
                           static_cast<gfx::coord>(5 * char_height + 5)};
    return strip_image.allocate(strip);
}

void show_failure(const char* message) {
    set_mode(-1);
    put_text(13, 22, 12, message);
    put_text(16, 22, 10, "Press Any Key to Return to the MENU");
    read_raw_or_click();
}

// The menu box and one choice (an extended key's scan code); its entries
// answer to clicks meanwhile.
int read_menu_choice() {
    const char* const menu = figure_origin == 2
                                 ? "Menu:  F2 Display  F4 Zoom  F5 Measure  F6 Ray  F7 Done"
                                 : "Menu: F2 Display  F3 Save  F4 Zoom  F5 Measure  F6 Ray  F7 Done";
    pointer::Scope entries;
    draw_menu_box(menu);
    add_function_key_targets(menu);
    const int code = keyboard::read_raw();
    return code == 0 ? keyboard::read_raw() : code;
}

// Computes the figure; false when the user abandoned it with Esc.
bool compute_figure() {
    const int abandoned = fig.type == 'J' ? compute_jset() : compute_mset();
    if (abandoned != 0) return false;
    console::bell();
    strip_image.grab();
    char message[80];
    std::snprintf(message, sizeof message, "Execution time: %s sec.  Press any key to continue",
                  short_real(fig.runtime, 6).c_str());
    draw_menu_box(message);
    read_raw_or_click();
    return true;
}

void save_current_figure() {
    strip_image.put_back();
    if (figure_origin == 2) {
        console::bell();
        return;
    }
    char name[24] = {};
    if (prompt_file_name(name) != 0) return;
    strip_image.put_back();  // the saved picture carries no box
    const int result = save_figure(name);
    const char* verdict = result == 1   ? "Saved File: "
                          : result == 2 ? "Name Used; Saved: "
                                        : "Trouble Saving: ";
    char message[80];
    std::snprintf(message, sizeof message, "%s%s  Press any key", verdict, name);
    draw_menu_box(message);
    read_raw_or_click();
    strip_image.put_back();
    read_raw_or_click();
}

// Rays: the whole screen is saved for the ray screen, which puts it back.
// False when there is no memory for it; the text screen then says so.
bool trace_rays_key() {
    strip_image.put_back();
    const ScreenRect whole{0, 0, static_cast<gfx::coord>(fig.maxx), static_cast<gfx::coord>(fig.maxy)};
    if (!screen_image.allocate(whole)) {
        set_mode(-1);
        put_text(13, 22, 12, "Unable to allocate buff memory");
        put_text(16, 12, 10, "Press Any Key to Return to the MENU");
        read_raw_or_click();
        return false;
    }
    screen_image.grab();
    trace_rays();
    strip_image.grab();  // the rays may cross the strip
    if (figure_origin == 2) {
        // A shown figure with rays may be saved; nothing was computed in
        // this session, so the saved runtime is the stored one alone.
        figure_origin = 1;
        fig.runtime = 0.0;
    }
    console::bell();
    return true;
}

MenuOutcome menu_loop() {
    for (;;) {
        switch (read_menu_choice()) {
        case '2': case 60:
            strip_image.put_back();
            read_raw_or_click();
            break;
        case '3': case 61:
            save_current_figure();
            break;
        case '4': case 62:
            strip_image.put_back();
            if (zoom_box() == 1) return MenuOutcome::new_figure;
            break;
        case '5': case 63:
            strip_image.put_back();
            prepare_figure_constants();
            if (measure_figure() == 1) return MenuOutcome::new_figure;
            break;
        case '6': case 64:
            if (!trace_rays_key()) return MenuOutcome::done;
            break;
        case '7': case 65: case 27:
            return MenuOutcome::done;
        default:
            console::bell();
        }
    }
}

// The next figure: the zoom box's window in the old figure's coordinates,
// reviewed on the text screen.
void derive_new_figure() {
    if (figure_origin == 2) figure_origin = 1;
    if (window_is_deep()) {
        zoom_deep_window(zoom_x, zoom_y, zoom_height);
    } else {
        fig.x_center = static_cast<double>(zoom_x) * fig.dx + fig.xmin;
        fig.y_center = fig.ymax - static_cast<double>(zoom_y) * fig.dy;
        fig.height = static_cast<double>(zoom_height) * fig.dy;
    }
    set_mode(-1);
    draw_frame();
    if (fig.type == 'J')
        review_jset_parameters();
    else
        review_mset_parameters();
}

}  // namespace

int run_figure_screen() {
    StripHolder holder;
    if (!allocate_strip()) {
        show_failure("Unable to allocate small buff memory");
        return -1;
    }
    for (bool first_pass = true;; first_pass = false) {
        if (!first_pass) {
            set_mode(figure_origin == 0 ? default_mode : fig.mode);
            apply_palette();
        }
        if (figure_origin == 2)
            strip_image.grab();
        else if (!compute_figure())
            return 1;
        if (menu_loop() == MenuOutcome::done) return 0;
        derive_new_figure();
    }
}
