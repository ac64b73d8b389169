// The interior stage of an MSet evaluation: the cycle an orbit that did not
// escape has settled on, and the interior distance estimate from it.
#pragma once

// z is the last iterate of the escape stage, c the pixel's point. Sets the
// drawing colour and returns the radius of the disk known to be interior.
int evaluate_mset_interior(double zr, double zi, double cr, double ci);
