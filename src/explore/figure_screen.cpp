// The figure screen loop: computes the figure, reports the computing time,
// offers the function-key menu over the picture, and turns an accepted zoom
// box or a JSet made from a point into the next figure, without leaving.
// Beside the menu, keys and mouse actions that it leaves unused explore at
// once: the wheel, a drag, + and - zoom; N zooms to the nearest minibrot;
// J makes the JSet of the point under the pointer; Backspace and
// Shift+Backspace go back and forward through the figures of this visit;
// Ctrl+C copies the figure as command-file lines.
#include "explore/figure_screen.h"

#include <algorithm>
#include <cstdio>

#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/points/point_colour.h"
#include "engine/render/renderers.h"
#include "explore/figure_history.h"
#include "explore/figure_place.h"
#include "explore/measure.h"
#include "explore/menu_choice.h"
#include "explore/minibrot_zoom.h"
#include "explore/quick_zoom.h"
#include "explore/rays.h"
#include "explore/review.h"
#include "explore/save.h"
#include "explore/short_real.h"
#include "explore/zoom_box.h"
#include "palette/palette.h"
#include "platform/host/clipboard.h"
#include "platform/host/console.h"
#include "platform/host/keyboard.h"
#include "platform/host/title.h"
#include "screen/menu_box.h"
#include "screen/screen.h"

int figure_origin = 0;
HeapImage strip_image;

namespace {

// What follows a choice at the menu: staying there; leaving; a new figure
// to review and compute as the specified screens do; a figure to compute at
// once; a figure of the history already on the screen, or to compute again.
enum class MenuOutcome { stay, done, new_figure, at_once, shown, recompute };

// Releases the strip, forgets the history and clears the title's figure
// part on every way out of the figure screen.
struct StripHolder {
    ~StripHolder() {
        strip_image.release();
        figure_history::clear();
        title::set(title::Part::figure, "");
    }
};

// The share of the figure's pixels whose orbits made maxiter steps and
// were still far from any cycle. Above raise_share, a zoom at once doubles maxiter;
// above too_low_share, a figure computed at once says so.
double unsettled_share = 0.0;
constexpr double raise_share = 0.01, too_low_share = 0.1;

// maxiter for a zoom at once: raised, never lowered, as the figure just
// computed asks.
void follow_depth() {
    if (unsettled_share <= raise_share) return;
    const long doubled = std::min(2L * fig.maxiter, static_cast<long>(most_deep_iterations));
    fig.maxiter = static_cast<int>(std::max(static_cast<long>(fig.maxiter), doubled));
}

void zoom_at_once(const ZoomWindow& box) {
    strip_image.put_back();
    if (figure_origin == 2) figure_origin = 1;
    set_zoomed_window(box);
    follow_depth();
}

// The period of the Newton zoom that made the figure being computed, and a
// line for the status line (the menu box) after it, until the next input.
int pending_period = 0;
const char* status_message = nullptr;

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

// Computes the figure; false when the user abandoned it with Esc. A figure
// computed at once goes straight to the menu.
bool compute_figure(bool at_once) {
    reset_unsettled_points();
    const int abandoned = fig.type == 'J' ? compute_jset() : compute_mset();
    if (abandoned != 0) return false;
    console::bell();
    strip_image.grab();
    unsettled_share = static_cast<double>(unsettled_points()) / ((fig.maxx + 1.0) * (fig.maxy + 1.0));
    if (at_once) {
        if (unsettled_share > too_low_share) status_message = "maxiter may be too low for this depth";
        return true;
    }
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

// Zooms to the minibrot nearest the pointer (finished MSet figures computed
// in this session); the bell where the menu takes no such key.
MenuOutcome newton_zoom_key() {
    if (fig.type == 'J' || figure_origin == 2 || !fig.finished) {
        console::bell();
        return MenuOutcome::stay;
    }
    const char* message = nullptr;
    pending_period = newton_zoom(pointer_px(), pointer_py(), message);
    if (pending_period > 0) {
        follow_depth();
        return MenuOutcome::at_once;
    }
    status_message = message;
    return MenuOutcome::stay;
}

// The JSet of the point under the pointer, as Measure's J makes it.
bool jset_key() {
    if (fig.type == 'J') {
        console::bell();
        return false;
    }
    if (window_is_deep()) set_up_deep_geometry();
    make_jset_of_pixel(pointer_px(), pointer_py());
    return true;
}

MenuOutcome history_key(bool forward) {
    switch (forward ? figure_history::forward() : figure_history::back()) {
    case figure_history::Step::shown: return MenuOutcome::shown;
    case figure_history::Step::to_compute: return MenuOutcome::recompute;
    case figure_history::Step::none: break;
    }
    console::bell();
    return MenuOutcome::stay;
}

MenuOutcome menu_loop() {
    for (;;) {
        const char* const menu = figure_origin == 2
                                     ? "Menu:  F2 Display  F4 Zoom  F5 Measure  F6 Ray  F7 Done"
                                     : "Menu: F2 Display  F3 Save  F4 Zoom  F5 Measure  F6 Ray  F7 Done";
        const MenuChoice choice = read_menu_choice(menu, status_message);
        status_message = nullptr;
        if (choice.zoomed) {
            zoom_at_once(choice.zoom);
            return MenuOutcome::at_once;
        }
        switch (choice.code) {
        case '+': case '-':
            zoom_at_once(zoom_about(fig.maxx / 2, fig.maxy / 2, choice.code == '+' ? 2.0 : 0.5, fig.maxx, fig.maxy));
            return MenuOutcome::at_once;
        case 'N': case 'n': {
            strip_image.put_back();
            const MenuOutcome outcome = newton_zoom_key();
            if (outcome != MenuOutcome::stay) return outcome;
            break;
        }
        case 'J': case 'j':
            strip_image.put_back();
            if (jset_key()) return MenuOutcome::new_figure;
            break;
        case 8: {
            strip_image.put_back();
            const MenuOutcome outcome = history_key(choice.shift);
            if (outcome != MenuOutcome::stay) return outcome;
            break;
        }
        case 3:
            clipboard::put(figure_command_lines());
            break;
        case '2': case 60:
            strip_image.put_back();
            read_raw_or_click();
            break;
        case '3': case 61:
            save_current_figure();
            break;
        case '4': case 62:
            strip_image.put_back();
            if (zoom_box() == 1) {
                const ZoomWindow box{zoom_x, zoom_y, zoom_height};
                set_zoomed_window(box);
                return MenuOutcome::new_figure;
            }
            break;
        case '5': case 63:
            strip_image.put_back();
            prepare_figure_constants();
            switch (measure_figure(pending_period)) {
            case 1: {
                const ZoomWindow box{zoom_x, zoom_y, zoom_height};
                set_zoomed_window(box);  // the last zoom box's window, as ever; the JSet review resets it
                return MenuOutcome::new_figure;
            }
            case 2:
                follow_depth();
                return MenuOutcome::at_once;
            default: break;
            }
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

// The next figure, its window set, reviewed on the text screen.
void review_new_figure() {
    if (figure_origin == 2) figure_origin = 1;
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
    forget_pointer();
    status_message = nullptr;
    pending_period = 0;
    unsettled_share = 0.0;
    bool first_pass = true;
    for (MenuOutcome next = MenuOutcome::new_figure;; first_pass = false) {
        const bool at_once = next == MenuOutcome::at_once || next == MenuOutcome::recompute;
        if (!first_pass && next != MenuOutcome::shown) {
            set_mode(figure_origin == 0 ? default_mode : fig.mode);
            apply_palette();
        }
        if (next == MenuOutcome::shown || (first_pass && figure_origin == 2)) {
            strip_image.grab();
            unsettled_share = 0.0;  // not computed here
        } else if (!compute_figure(at_once)) {
            // A figure abandoned at once gives the one before it back.
            if (next != MenuOutcome::at_once || figure_history::again() != figure_history::Step::shown) return 1;
            next = MenuOutcome::shown;
            strip_image.grab();
        }
        if (next == MenuOutcome::recompute)
            figure_history::recomputed();
        else if (next != MenuOutcome::shown)
            figure_history::record(pending_period);
        pending_period = 0;
        title::set(title::Part::figure, figure_place_text(figure_history::newton_period()));
        next = menu_loop();
        if (next == MenuOutcome::done) return 0;
        if (next == MenuOutcome::new_figure) review_new_figure();
    }
}
