// The clipboard, as text: the desktop's in the window; otherwise one of the
// program's own, which a key script fills with <paste:TEXT>.
#pragma once

#include <string>

namespace clipboard {

void put(const std::string& text);
std::string text();

}  // namespace clipboard
