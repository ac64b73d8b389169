// Measure: a cross-hair over the figure, moved by 1 or 10 pixels, with a
// read-out of the point under it, its orbit's period on Enter, and over an
// MSet figure 'j' to make the JSet of that point. The pointer moves it too;
// a left click asks for the period, a middle click makes the JSet and a
// right click leaves. The pixels under the cursor's arms are saved before
// it is drawn and put back before it moves.
#include "explore/measure.h"

#include <cstdio>
#include <string>

#include "engine/deep/deep_period.h"
#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"
#include "engine/points/period.h"
#include "explore/figure_screen.h"
#include "explore/image_block.h"
#include "explore/measure_keys.h"
#include "explore/minibrot_zoom.h"
#include "explore/review.h"
#include "platform/host/console.h"
#include "platform/host/keyboard.h"
#include "platform/kit/graphics.h"
#include "screen/menu_box.h"
#include "screen/screen.h"

namespace {

// An arm is 43 pixels: 4 plane bytes a row in a 16-colour mode at most.
constexpr size_t arm_capacity = 256;

class Crosshair {
public:
    void draw(const MeasureCursor& c) {
        vertical_.grab({coord(c.px), coord(c.py - 21), coord(c.px), coord(c.py + 21)});
        horizontal_.grab({coord(c.px - 21), coord(c.py), coord(c.px + 21), coord(c.py)});
        gfx::set_color(c.colour);
        segment(c.px, c.py - 20, c.px, c.py - 2);
        segment(c.px, c.py + 2, c.px, c.py + 20);
        segment(c.px - 20, c.py, c.px - 2, c.py);
        segment(c.px + 2, c.py, c.px + 20, c.py);
    }
    void erase() {
        horizontal_.put_back();
        vertical_.put_back();
    }

private:
    static gfx::coord coord(int v) { return static_cast<gfx::coord>(v); }
    static void segment(int x1, int y1, int x2, int y2) {
        gfx::move_to(coord(x1), coord(y1));
        gfx::line_to(coord(x2), coord(y2));
    }
    FixedImage<arm_capacity> vertical_, horizontal_;
};

void show_instructions(bool mset_figure) {
    draw_top_box((mset_figure ? 5 : 3) * char_height);
    gfx::draw_vector_text(char_width, char_height,
                          "Use Cursor and Shft Cursor Keys; Enter for period; Esc to Quit.");
    if (mset_figure)
        gfx::draw_vector_text(char_width, static_cast<gfx::coord>(3 * char_height),
                              "Use j or J to make JSet using point as c.");
}

// Blanks the read-out band and writes a line in it, then returns to colour k.
// A text with a newline (the exact point of a deep figure) takes two lines;
// over a deep figure the band is always two lines high, so that a one-line
// period leaves no point's second line behind.
void show_readout(const std::string& text, int colour) {
    const size_t newline = text.find('\n');
    const int lines = newline == std::string::npos ? 1 : 2;
    const int band_lines = window_is_deep() ? 2 : lines;
    gfx::set_color(0);
    gfx::rectangle(gfx::Fill::interior, 0, 0, static_cast<gfx::coord>(fig.maxx),
                   static_cast<gfx::coord>((band_lines + 1) * char_height));
    gfx::set_color(2);
    gfx::draw_vector_text(0, char_height, text.substr(0, newline).c_str());
    if (lines == 2)
        gfx::draw_vector_text(0, static_cast<gfx::coord>(2 * char_height),
                              text.substr(newline + 1).c_str());
    gfx::set_color(colour);
}

double point_x(const MeasureCursor& c) { return fig.xmin + c.px * fig.dx; }
double point_y(const MeasureCursor& c) { return fig.ymax - c.py * fig.dy; }

// Over a deep window the exact point, with digits enough to tell
// neighbouring pixels apart, x and y on lines of their own.
std::string deep_coordinates_text(const MeasureCursor& c) {
    BigReal x(deep.bits), y(deep.bits);
    deep_pixel_point(c.px, c.py, x, y);
    const long spacing = static_cast<long>(mpfr_get_exp(deep.dx.get()));
    const auto digits = [spacing](const BigReal& v) {
        return digits_for(mpfr_zero_p(v.get()) ? spacing : static_cast<long>(mpfr_get_exp(v.get())),
                          spacing, 2);
    };
    return " x = " + x.to_decimal(digits(x)) + "\n y = " + y.to_decimal(digits(y));
}

std::string coordinates_text(const MeasureCursor& c) {
    if (window_is_deep()) return deep_coordinates_text(c);
    char text[96];
    std::snprintf(text, sizeof text, " x = %.14g   y = %.14g", point_x(c), point_y(c));
    return text;
}

std::string period_text(const MeasureCursor& c, bool mset_figure) {
    const bool deep_window = window_is_deep();
    const int r = mset_figure ? (deep_window ? find_mset_period_deep(c.px, c.py)
                                             : find_mset_period(c.px, c.py))
                              : (deep_window ? find_c_period_deep(c.px, c.py)
                                             : find_c_period(point_x(c), point_y(c)));
    if (r > 0) return "period = " + std::to_string(r);
    return mset_figure && r < 0 ? "point escaped" : "no period found";
}

// A pointer event: the cursor follows the pointer, then a left click acts
// as Enter and, over an MSet figure, a middle click as 'j'.
MeasureAction apply_pointer(MeasureCursor& cursor, const pointer::Event& event, bool mset_figure) {
    follow_pointer(cursor, event.x, event.y, fig.maxx, fig.maxy);
    if (event.action == pointer::Action::left) return MeasureAction::period;
    if (event.action == pointer::Action::middle && mset_figure) return MeasureAction::make_jset;
    return MeasureAction::moved;
}

bool leaves(const keyboard::Input& input) {
    return input.is_pointer ? input.pointer.action == pointer::Action::right : input.code == 27;
}

}  // namespace

void make_jset_of_pixel(int px, int py) {
    if (window_is_deep()) {
        BigReal x(deep.bits), y(deep.bits);
        deep_pixel_point(px, py, x, y);
        set_exact_field(ExactField::c_real, x);
        set_exact_field(ExactField::c_imag, y);
    } else {
        fig.c_real = fig.xmin + px * fig.dx;
        fig.c_imag = fig.ymax - py * fig.dy;
    }
    fig.type = 'J';
    jset_from_point = 1;
}

int measure_figure(int& newton_period) {
    static Crosshair crosshair;
    const bool mset_figure = fig.type != 'J';
    MeasureCursor cursor = start_measure_cursor(fig.maxx, fig.maxy);
    if (window_is_deep()) set_up_deep_geometry();
    show_instructions(mset_figure);
    crosshair.draw(cursor);
    bool instructions_shown = true;
    for (;;) {
        const keyboard::Input input = keyboard::read_input();
        if (input.is_pointer && input.pointer.action == pointer::Action::wheel) continue;
        if (leaves(input)) {
            crosshair.erase();
            strip_image.put_back();
            return 0;
        }
        if (instructions_shown) strip_image.put_back();
        instructions_shown = false;
        crosshair.erase();
        int code = input.code;
        if (!input.is_pointer && code == 0) code = keyboard::read_raw();

        MeasureAction action = input.is_pointer
                                         ? apply_pointer(cursor, input.pointer, mset_figure)
                                         : apply_measure_key(cursor, code, fig.maxx, fig.maxy, mset_figure);
        if (action == MeasureAction::make_jset) {
            make_jset_of_pixel(cursor.px, cursor.py);
            return 1;
        }
        if (action == MeasureAction::newton) {
            const char* message = nullptr;
            if (figure_origin == 2 || !fig.finished) {
                action = MeasureAction::refused;
            } else if ((newton_period = newton_zoom(cursor.px, cursor.py, message)) > 0) {
                strip_image.put_back();
                return 2;
            }
            if (message) {
                crosshair.draw(cursor);
                show_readout(message, cursor.colour);
                read_raw_or_click();  // the message stays until a key, which does nothing else
                crosshair.erase();
            }
        }
        if (action == MeasureAction::refused) console::bell();
        crosshair.draw(cursor);
        if (action == MeasureAction::period) {
            show_readout(period_text(cursor, mset_figure), cursor.colour);
            read_raw_or_click();  // the period stays until a key, which does nothing else
        }
        show_readout(coordinates_text(cursor), cursor.colour);
    }
}
