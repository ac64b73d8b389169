// The minibrot search (to come: period by the disk's images, nucleus by
// Newton's method, size from the derivatives).
#include "engine/deep/minibrot.h"

MinibrotSearch find_minibrot(const std::string&, const std::string&, const std::string&, int,
                             MinibrotFound&) {
    return MinibrotSearch::no_period;
}
