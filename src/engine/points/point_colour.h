// engine/points: the double engines, one point at a time or several side by
// side: MSet and JSet evaluations, the interior stage, period searches, the
// colour of a computed point. Uses platform, engine/numbers, engine/figure.
//
// What the point evaluations share: the radius taken from a real value, the
// distance bands, and the drawing colour of a computed point.
#pragma once

// Colour indices of a figure.
constexpr int colour_exterior = 1;
constexpr int colour_boundary = 2;
constexpr int colour_interior = 3;
constexpr int colour_exterior_below = 4;  // binary decomposition, Im z <= 0

// floor(v) as a 32-bit radius; 0 (the pixel alone) when v is negative, not
// finite or too large for 32 bits.
int radius_of(double v);

// The distance band of a pixel distance p (colouring schemes 2 and 3): one
// band per pixel of distance in 256-colour modes, per 16 pixels otherwise.
// cut_to_16_bits keeps only the low 16 bits of the band number, two's
// complement, before it is folded into the colours.
int distance_band(double p, bool cut_to_16_bits);

// Sets the drawing colour for a computed point. An index that the graphics
// kit would fold onto colour 0 (possible with the period colours) is painted
// as interior instead: colour 0 marks a pixel not yet computed.
void set_point_colour(int colour);

// The colour the last evaluation on this thread set. A helper thread that
// evaluates ahead of the fill (look_ahead.h) calls record_point_colours_only
// first: its evaluations then only record their colour, and the thread that
// draws sets it.
int last_point_colour();
void record_point_colours_only();

// Colours an escaped point by `scheme` and returns its radius: p is its pixel
// distance, n the step at which it escaped, zi the imaginary part of the
// escaping z. Below `thickness` it is boundary. Schemes 1 and 2 give a disk
// of radius floor(p) when disk_allowed; 3, 4 and binary decomposition (5 and
// any other value) paint the pixel alone.
int colour_escaped_point(int scheme, double p, int n, double zi, bool disk_allowed);

// Points whose orbit made maxiter steps without escaping and is still far
// from any cycle (not merely of a period beyond maxperiod), counted by
// every thread: a figure with many of them wants a larger maxiter.
void count_unsettled_point();
long unsettled_points();
void reset_unsettled_points();
