// The Newton zoom.
#include "explore/minibrot_zoom.h"

#include <algorithm>
#include <string>

#include "engine/deep/deep_window.h"
#include "engine/deep/minibrot.h"
#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "explore/figure_place.h"

// The pixel's point goes to the search as text, with maxiter capped at most_deep_iterations;
// without a period the message is set and 0 returned with the figure untouched.
int newton_zoom(int px, int py, const char*& message) {
    std::string x, y;
    pixel_point_texts(px, py, x, y);
    MinibrotFound found;
    const MinibrotSearch result =
        find_minibrot(x, y, pixel_length_text(search_pixels), std::min(fig.maxiter, most_deep_iterations), found);
    if (result == MinibrotSearch::no_period) {
        message = "No minibrot found near this point";
        return 0;
    }
    // The copies restore both figure states when the search did not find a period of at least 1 or
    // any of the three fields cannot be set, so no partly moved centre remains.
    const ExactFigure before = fig_exact;
    const FigureState state = fig;
    if (result != MinibrotSearch::found || found.period < 1 || !set_exact_field(ExactField::x_center, found.x) ||
        !set_exact_field(ExactField::y_center, found.y) || !set_exact_field(ExactField::height, found.height)) {
        fig = state;
        fig_exact = before;
        message = "Newton's method found no minibrot here";
        return 0;
    }
    // maxiter is raised to the period times minibrot_maxiter_per_period, capped at
    // most_deep_iterations, and is never lowered.
    const long wanted = static_cast<long>(found.period) * minibrot_maxiter_per_period;
    fig.maxiter = static_cast<int>(std::max<long>(fig.maxiter, std::min<long>(wanted, most_deep_iterations)));
    return found.period;
}
