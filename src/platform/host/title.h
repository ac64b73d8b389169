// The window's title bar as a status line: "TAVIX", then what the program
// says of the figure on the screen (where it is) and of the computation in
// hand (its progress, its pace), each part left out while empty. Without a
// window the title is kept all the same: a snapshot writes it beside the
// picture (NAME.title) once any part has been set, so that tests read it.
#pragma once

#include <string>

namespace title {

enum class Part { figure, computation };

// Sets one part; an empty text removes it. The window's title changes only
// when the whole text does.
void set(Part part, const std::string& text);

// The title as the window shows it.
std::string text();

// Whether any part has been set since the program started.
bool ever_set();

}  // namespace title
