// The geometry of the zooms at once.
#include "explore/quick_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/deep/deep_window.h"
#include "engine/figure/figure_state.h"

namespace {

// The odd number of rows nearest `rows`, at least 1.
int odd_rows(double rows) { return std::max(1, 2 * static_cast<int>(std::lround((rows - 1.0) / 2.0)) + 1); }

}  // namespace

// The pixel stays fixed because its offset from the centre grows by factor. With maxx 640, px 100
// and factor 2: col = 100 + 220/2 = 210, so 100 sits 110 old pixels left of centre, which becomes
// 220 new pixels and lands back at 320 - 220 = 100.
ZoomWindow zoom_about(int px, int py, double factor, int maxx, int maxy) {
    ZoomWindow box;
    box.col = static_cast<int>(std::lround(px + (maxx / 2.0 - px) / factor));
    box.row = static_cast<int>(std::lround(py + (maxy / 2.0 - py) / factor));
    box.rows = odd_rows(maxy / factor);
    return box;
}

bool zoom_of_drag(int x1, int y1, int x2, int y2, int maxx, int maxy, ZoomWindow& box) {
    if (x1 < 0 || y1 < 0 || x1 > maxx || y1 > maxy) return false;
    x2 = std::clamp(x2, 0, maxx);
    y2 = std::clamp(y2, 0, maxy);
    const int width = std::abs(x2 - x1), height = std::abs(y2 - y1);
    // A drag under 3 pixels in both directions is taken as a click.
    if (width < 3 && height < 3) return false;
    box.col = (x1 + x2) / 2;
    box.row = (y1 + y2) / 2;
    const double ratio = static_cast<double>(maxx) / maxy;
    // With a 640 by 480 screen, ratio 1.333. A drag 200 wide and 100 high needs max(100, 150) =
    // 150 rows, made odd as 151.
    const int rows = static_cast<int>(std::ceil(std::max<double>(height, width / ratio)));
    box.rows = rows % 2 == 1 ? rows : rows + 1;
    return true;
}

void set_zoomed_window(const ZoomWindow& box) {
    if (window_is_deep()) {
        zoom_deep_window(box.col, box.row, box.rows);
        return;
    }
    fig.x_center = static_cast<double>(box.col) * fig.dx + fig.xmin;
    // Rows count down from ymax at the top of the figure, so y subtracts while x adds to xmin.
    fig.y_center = fig.ymax - static_cast<double>(box.row) * fig.dy;
    fig.height = static_cast<double>(box.rows) * fig.dy;
}
