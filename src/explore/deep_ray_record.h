// One external ray over a deep figure as tests and benchmarks look at it:
// the ray drawn as deep_mset_ray or deep_jset_ray (rays.h) draw it, with
// its drawn points and the work of its escape loops.
#pragma once

#include <vector>

#include "explore/rays.h"

struct DeepRayRecord {
    std::vector<RayPixel> points;  // drawn, in pixels not yet rounded
    long long steps = 0;           // of the escape loops of all its solves
    long long skipped = 0;         // of those, the steps skipped by maps
};

bool deep_mset_ray(double t, double g_max, double g_min, DeepRayRecord& record);
bool deep_jset_ray(double t, double g_max, double g_min, DeepRayRecord& record);
