// The stages of an MSet evaluation after its escape loop, shared by the loop
// of one orbit (mset_point.cpp) and the loops of several orbits side by side
// (mset_lanes.cpp).
#pragma once

// The end of an orbit that escaped at step n with |z|^2 = e and |dz|^2 =
// dz2, zi the imaginary part of its last z: sets the drawing colour and
// returns the radius.
int colour_escaped_mset_point(double e, double dz2, int n, double zi);

// The second half of evaluate_mset_interior: the colour and radius from the
// result of the search for the cycle through z (its period, or -(i + 3) with
// the colour of a search that failed at step i). mset_lanes.cpp searches
// several cycles at once as the first half searches one.
int evaluate_mset_cycle(int cycle, double zr, double zi, double cr, double ci);
