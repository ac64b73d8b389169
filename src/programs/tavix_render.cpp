// tavix-render: the figure of a command file or figure file at any size, as
// an indexed PNG in the figure's screen colours, computed as one figure on
// every core when it fits in memory, else tile by tile; resumable, and
// splittable across machines.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "batch/batch.h"
#include "engine/figure/figure_state.h"
#include "files/command_file.h"
#include "files/figure_extension.h"
#include "files/figure_file.h"
#include "palette/palette.h"
#include "platform/dos/file_handle.h"
#include "platform/host/host.h"
#include "platform/kit/frame.h"
#include "platform/kit/graphics.h"
#include "platform/process/core_count.h"
#include "poster/poster.h"
#include "poster/work_folder.h"
#include "screen/screen.h"

namespace {

constexpr int usage_status = 2;

const char* const help_text =
    "usage: tavix-render FILE --size WIDTHxHEIGHT -o OUT.png [options]\n"
    "       tavix-render FILE --size WIDTHxHEIGHT --work DIR --part K/N [options]\n"
    "       tavix-render FILE --size WIDTHxHEIGHT --work DIR --join -o OUT.png\n"
    "\n"
    "Computes the figure of a command file (NAME.CMD, read as batch mode reads it)\n"
    "or of a figure file (FIG.BMP) at any size, on every core, and writes an\n"
    "indexed PNG in the figure's screen colours. The figure keeps its\n"
    "centre and height; its mode decides only the number of colours. A deep\n"
    "figure, whose pixels are finer than doubles resolve, is computed by\n"
    "perturbation, each tile around the exact point of its own centre.\n"
    "\n"
    "  --size WxH     the picture's size in pixels, 2 to 65535 each\n"
    "  -o OUT.png     the PNG to write (a file is written whole or not at all)\n"
    "  --threads N    threads computing (default: the cores available)\n"
    "  --memory MB    the memory a picture may take, a byte a pixel: a poster\n"
    "                 that fits is computed as one figure, a larger one in the\n"
    "                 fewest tiles that fit (default: a quarter of the machine's)\n"
    "  --work DIR     keep finished tiles in DIR; a stopped run resumes there\n"
    "  --part K/N     compute only share K of N of the tiles into DIR, no PNG\n"
    "  --join         assemble OUT.png from the complete work folder DIR\n"
    "  --dpi D        record a resolution of D dots per inch in the PNG\n"
    "  --quiet        no progress bar on standard error\n"
    "  --help         this text\n"
    "\n"
    "Exit status: 0 when the PNG (or the share of tiles) is complete; 1 on a\n"
    "failure (a command file that cannot be opened, a work folder of another\n"
    "figure or size, a missing or damaged tile, an output that cannot be\n"
    "written); 2 for bad options; 255 for a palette line that cannot be used;\n"
    "130 when stopped (Ctrl+C, SIGTERM, SIGHUP).\n";

struct Options {
    std::string input, output, work_dir;
    int width_px = 0, height_px = 0;
    int part = 1, parts = 1;
    bool has_part = false, join = false, quiet = false;
    int threads = 0, dots_per_inch = 0, memory_mb = 0;
};

int usage(const std::string& problem) {
    std::fprintf(stderr, "tavix-render: %s\n(tavix-render --help lists the options)\n", problem.c_str());
    return usage_status;
}

// A whole number from lowest to highest, the whole text and nothing else.
bool parse_number(const std::string& text, long lowest, long highest, int& value) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long n = std::strtol(text.c_str(), nullptr, 10);
    if (n < lowest || n > highest) return false;
    value = static_cast<int>(n);
    return true;
}

bool parse_pair(const std::string& text, char separator, long lowest, long highest, int& a, int& b) {
    const size_t at = text.find(separator);
    return at != std::string::npos && parse_number(text.substr(0, at), lowest, highest, a) &&
           parse_number(text.substr(at + 1), lowest, highest, b);
}

// Takes an option with its value: -1 when taken, else the exit status.
int take_option(const std::string& option, const std::string& value, Options& o) {
    if (option == "--size") {
        if (!parse_pair(value, 'x', poster_min_px, poster_max_px, o.width_px, o.height_px))
            return usage("bad size '" + value + "': give WIDTHxHEIGHT, each 2 to 65535 pixels");
    } else if (option == "-o") {
        o.output = value;
    } else if (option == "--work") {
        o.work_dir = value;
    } else if (option == "--threads") {
        if (!parse_number(value, 1, 1024, o.threads)) return usage("bad thread count '" + value + "'");
    } else if (option == "--part") {
        if (!parse_pair(value, '/', 1, 1 << 20, o.part, o.parts) || o.part > o.parts)
            return usage("bad share '" + value + "': give K/N with 1 <= K <= N");
        o.has_part = true;
    } else if (option == "--memory") {
        if (!parse_number(value, 1, 100000000, o.memory_mb)) return usage("bad memory size '" + value + "'");
    } else if (option == "--dpi") {
        if (!parse_number(value, 1, 100000, o.dots_per_inch)) return usage("bad resolution '" + value + "'");
    }
    return -1;
}

bool takes_value(const std::string& option) {
    for (const char* known : {"--size", "-o", "--work", "--threads", "--part", "--dpi", "--memory"})
        if (option == known) return true;
    return false;
}

// Returns -1 when the options are usable, else the exit status.
int parse_options(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        int status = -1;
        if (arg == "--help") {
            std::fputs(help_text, stdout);
            return 0;
        }
        if (arg == "--join") {
            o.join = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg[0] != '-' || arg == "-") {
            if (!o.input.empty()) return usage("more than one input file: " + arg);
            o.input = arg;
        } else if (!takes_value(arg)) {
            return usage("unknown option " + arg);
        } else if (i + 1 == argc) {
            return usage("option " + arg + " needs a value");
        } else {
            status = take_option(arg, argv[++i], o);
        }
        if (status >= 0) return status;
    }
    if (o.input.empty()) return usage("no command file or figure file given");
    if (o.width_px == 0) return usage("no --size given");
    if ((o.has_part || o.join) && o.work_dir.empty()) return usage("--part and --join need --work DIR");
    if (o.has_part && (o.join || !o.output.empty())) return usage("--part writes tiles only: no -o, no --join");
    if (!o.has_part && o.output.empty()) return usage("no output given: -o OUT.png");
    if (o.threads == 0) o.threads = cores::available();
    return -1;
}

// Only a regular file is looked at first: a pipe or a terminal (a command
// file from /dev/stdin or <(...)) would lose what the look consumed, so it
// is read as a command file.
bool is_figure_file(const std::string& name) {
    struct stat input {};
    if (stat(name.c_str(), &input) != 0 || !S_ISREG(input.st_mode)) return false;
    FileHandle file(std::fopen(name.c_str(), "rb"));
    char start[sizeof figure_signature];
    return file && std::fread(start, 1, sizeof start, file.get()) == sizeof start &&
           std::memcmp(start, figure_signature, sizeof start) == 0;
}

// A figure file's parameters into the figure record; 0 or the exit status.
int load_figure_file(const std::string& name) {
    FileHandle file(std::fopen(name.c_str(), "rb"));
    // Any mode of the table will do: the display never shows the figure.
    if (!file || read_figure_header(file.get()) == HeaderCheck::not_a_figure_file ||
        mode_index(figure_header.mode) < 0) {
        std::fprintf(stderr, "tavix-render: %s: not a usable TAVIX figure file\n", name.c_str());
        return 1;
    }
    read_figure_extension(file.get());  // a deep figure's exact window
    state_from_header();
    default_mode = fig.mode;
    return fig.pal == 3 && load_palette_file(fig.map) != 0 ? 1 : 0;
}

int load_figure(const std::string& name) {
    if (is_figure_file(name)) return load_figure_file(name);
    char output_name[24];  // read as batch mode reads it; the name line is not used
    return load_command_file(name.c_str(), output_name);
}

// A quarter of the machine's memory, in pixels of a byte.
int64_t default_budget_px() {
    const long pages = sysconf(_SC_PHYS_PAGES), page_bytes = sysconf(_SC_PAGESIZE);
    constexpr int64_t least = int64_t{64} << 20;
    if (pages <= 0 || page_bytes <= 0) return least;
    return std::max(least, int64_t{pages} * page_bytes / 4);
}

// The grid recorded in the work folder, so that every run on a folder cuts
// the poster alike; else the fewest tiles that fit in memory, at least one
// for each share.
TileGrid poster_grid(const Options& o) {
    TileGrid grid;
    if (!o.work_dir.empty() && work_folder::recorded_grid(o.work_dir, grid) &&
        grid.cols <= std::max(1, o.width_px / 2) && grid.rows <= std::max(1, o.height_px / 2))
        return grid;
    const int64_t budget_px = o.memory_mb > 0 ? int64_t{o.memory_mb} << 20 : default_budget_px();
    return choose_grid(o.width_px, o.height_px, budget_px, o.has_part ? o.parts : 1);
}

// The figure's mode on the headless screen gives its palette; returns its
// number of colours.
int take_palette(uint8_t rgb[256][3]) {
    host::start_headless(nullptr);
    set_mode(default_mode);
    apply_palette();
    gfx::palette_rgb(rgb);
    return fig.num_colors;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // an output pipe closed early is a failed write, reported
    Options o;
    const int parsed = parse_options(argc, argv, o);
    if (parsed >= 0) return parsed;
    // A tile is computed as the program computes a figure, with its helper
    // threads; the helpers never change the picture.
    setenv("TAVIX_THREADS", std::to_string(std::min(o.threads, cores::max_threads)).c_str(), 1);
    const int loaded = load_figure(o.input);
    if (loaded != 0) return loaded;
    PosterJob job;
    const int colours = take_palette(job.rgb);
    job.plan = plan_poster(o.width_px, o.height_px, colours, poster_grid(o));
    job.work_dir = o.work_dir;
    job.output = o.output;
    job.part = o.part;
    job.parts = o.parts;
    job.join_only = o.join;
    job.show_progress = !o.quiet && isatty(STDERR_FILENO);
    job.dots_per_inch = o.dots_per_inch;
    return make_poster(job);
}
