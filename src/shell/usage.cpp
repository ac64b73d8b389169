// The usage text and the version. TAVIX_VERSION comes from the build, the
// same version the package carries.
#include "shell/usage.h"

#include <cstdio>
#include <cstring>

namespace {

// The text is written with fputs, so a % in it prints as written and is never read as a format.
constexpr const char* usage_text =
    "Usage: tavix\n"
    "       tavix '&NAME.CMD'\n"
    "       tavix --help | --version\n"
    "\n"
    "Without arguments TAVIX opens its window and shows the MAIN MENU. With\n"
    "'&NAME.CMD' it computes the figure that the command file NAME.CMD\n"
    "describes, saves it as a figure file and ends; no display is needed.\n"
    "Quote the argument: unquoted, a shell takes the & for \"run in the\n"
    "background\".\n"
    "\n"
    "TAVIX works in the current folder: figure files (.BMP), palette files\n"
    "(.PAL), command files (.CMD) and bmpscrn.cfg are read and written there.\n"
    "The help (TAVIX.HLP) and the document (TAVIX.DOC) are read from the first\n"
    "of: the current folder; the data folder beside the program\n"
    "(BIN/../share/tavix); the build tree's data folder, for a program run from\n"
    "its build tree.\n"
    "\n"
    "Environment:\n"
    "  TAVIX_VIDEO=sdl|headless|none  a window, an in-memory display, or none\n"
    "  TAVIX_KEYS=SCRIPT              keys from a key script, not the keyboard\n"
    "  TAVIX_SNAPSHOT_DIR=DIR         where key-script snapshots are written\n"
    "  TAVIX_THREADS=N                threads that compute a figure\n"
    "  TAVIX_LPT1=PATH                where printing to LPT1 goes\n"
    "  PRINTER, LPDEST                the spooler's printer for LPT1\n"
    "\n"
    "See tavix(6) and the help pages (MAIN MENU entry 1).\n";

}  // namespace

bool answer_usage_question(int argc, char** argv) {
    // With no argument, argv[1] is the terminating null pointer; returning first keeps strcmp from
    // reading it.
    if (argc < 2) return false;
    // Only an exact match counts. Forms such as "-h" or "--help=x" reach the last branch and keep
    // their meaning for the caller.
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage_text, stdout);
    } else if (std::strcmp(argv[1], "--version") == 0) {
        // TAVIX_VERSION has to expand to a string for %s.
        std::printf("tavix %s\n", TAVIX_VERSION);
    } else {
        return false;
    }
    // Flushing writes the text now, even when standard output is a pipe or a file and is fully
    // buffered.
    std::fflush(stdout);
    return true;
}
