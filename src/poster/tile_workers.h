// Tiles computed on several cores. The engines keep the figure and the
// drawing surface in process-wide state, so every worker is a process of its
// own; the workers take the tiles in the order given from a shared counter
// and store each in the work folder, and this process hears of every stored
// tile as it comes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "poster/poster_plan.h"

enum class WorkEnd { done, failed, interrupted };

// Computes and stores `tiles` with `workers` processes. `on_stored` runs in
// this process for each tile stored; when it returns false the workers are
// stopped and the result is `failed`. `on_idle` runs every second without
// news.
WorkEnd compute_tiles(const PosterPlan& plan, const std::string& dir, const std::vector<int>& tiles,
                      int workers, const std::function<bool(int tile)>& on_stored,
                      const std::function<void()>& on_idle);
