// The one record of the current figure and the default figures that the
// parameter screens start from.
#include "engine/figure/figure_state.h"

#include "engine/figure/exact_figure.h"

FigureState fig{};

// A new figure starts from exact doubles: no decimal text of an earlier
// figure may stand for them.
void set_mset_defaults() {
    clear_exact_texts();
    fig.type = 'M';
    fig.x_center = -0.75;
    fig.y_center = 0.0;
    fig.height = 2.75;
    fig.thickness = 0.25;
    fig.maxiter = 126;
    fig.maxperiod = 10;
    fig.minrecur = 2;
}

// The whole Julia set of c = i; maxperiod is not used by JSet figures.
void set_jset_defaults() {
    clear_exact_texts();
    fig.type = 'J';
    fig.x_center = 0.0;
    fig.y_center = 0.0;
    fig.height = 3.0;
    fig.thickness = 0.3;
    fig.maxiter = 50;
    fig.minrecur = 1;
    fig.c_real = 0.0;
    fig.c_imag = 1.0;
}
