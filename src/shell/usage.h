// The two questions a Linux user asks any program before starting it:
// "tavix --help" and "tavix --version".
#pragma once

// Answers when the first argument is exactly "--help" or "--version":
// prints the usage or the version on standard output and returns true.
// Nothing is opened, and the display is never touched. Any other argument
// returns false and keeps its meaning.
bool answer_usage_question(int argc, char** argv);
