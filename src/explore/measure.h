// Measure: the cross-hair read-out of points and periods.
#pragma once

int measure_figure();  // 1 a JSet was made from the point, 0 left with Esc
