// What each key does to Measure's cross-hair, apart from the screen. The
// limits keep both 21-pixel arms of the cursor inside the screen.
#pragma once

struct MeasureCursor {
    int px = 0, py = 0;  // pixel under the cursor's centre
    int colour = 2;
};

enum class MeasureAction { moved, refused, colour, period, make_jset, newton };

MeasureCursor start_measure_cursor(int maxx, int maxy);

// Moves the cursor to the pixel (x, y), or as near to it as the arrow keys
// can take it.
void follow_pointer(MeasureCursor& cursor, int x, int y, int maxx, int maxy);

// Acts on one key code (an extended key's scan code). 'j' and 'J' make a JSet
// and 'n' and 'N' ask for the Newton zoom only over an MSet figure.
MeasureAction apply_measure_key(MeasureCursor& cursor, int code, int maxx, int maxy,
                                bool mset_figure);
