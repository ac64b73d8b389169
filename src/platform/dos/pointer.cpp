// Click targets of the screens, innermost scope last.
#include "platform/dos/pointer.h"

#include <utility>

namespace pointer {
namespace {

struct Target {
    Area area;
    std::vector<int> codes;
};

struct Targets {
    std::vector<Target> targets;
    // Set by click_anywhere_is_a_key; a fresh scope starts without it.
    bool any_click = false;
};

// A stack of live Scopes: each constructor pushes and each destructor pops, so Scopes must end in
// the reverse order of their creation.
std::vector<Targets> scopes;

}  // namespace

Scope::Scope() { scopes.emplace_back(); }

Scope::~Scope() { scopes.pop_back(); }

void add_target(const Area& area, std::vector<int> codes) {
    if (!scopes.empty()) scopes.back().targets.push_back({area, std::move(codes)});
}

void click_anywhere_is_a_key() {
    if (!scopes.empty()) scopes.back().any_click = true;
}

std::vector<int> keys_pressed_by(const Event& event) {
    if (event.action != Action::left || scopes.empty()) return {};
    const Targets& innermost = scopes.back();
    // The first target added whose area holds the click wins where areas overlap; any_click counts
    // only when no target does.
    for (const Target& target : innermost.targets)
        if (target.area.contains(event.x, event.y)) return target.codes;
    if (innermost.any_click) return {any_click_key};
    return {};
}

}  // namespace pointer
