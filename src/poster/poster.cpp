/*
 * Makes a poster from a plan of tiles, kept in a work folder: a private temporary one when the job
 * names none, otherwise a claimed shared one. The run takes its share of the tiles (tile k when k
 * % parts == part - 1), computes those not already whole, and, when an output is named, writes the
 * PNG band by band as each band's tiles are all present. Stop signals are checked between tiles,
 * bands and rows and end the run with status 130. A join-only run computes nothing and needs every
 * tile already there.
 */
#include "poster/poster.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/figure/figure_state.h"
#include "poster/interrupt.h"
#include "poster/output_file.h"
#include "poster/png_stream.h"
#include "poster/progress_bar.h"
#include "poster/tile_band.h"
#include "poster/tile_workers.h"
#include "poster/work_folder.h"

namespace {

// 128 + SIGINT, as shells report Ctrl+C; SIGTERM and SIGHUP end the same way.
constexpr int interrupted_status = 130;

// Writes "tavix-render: WHAT: PROBLEM" on stderr; false.
bool report(const std::string& what, const std::string& problem) {
    std::fprintf(stderr, "tavix-render: %s: %s\n", what.c_str(), problem.c_str());
    return false;
}

// Reports and returns the exit status 1.
int fail(const std::string& what, const std::string& problem) {
    report(what, problem);
    return 1;
}

int stopped() {
    std::fprintf(stderr, "tavix-render: interrupted\n");
    return interrupted_status;
}

// Assembles the PNG band by band as the bands become complete.
class Assembly {
public:
    // The PNG is opened here; a failure to open shows up through ok() at the first
    // write_ready_bands.
    Assembly(const PosterJob& job, const std::string& dir, bool private_dir)
        : job_(job), dir_(dir), private_dir_(private_dir),
          png_(job.output, job.plan.width_px, job.plan.height_px, job.rgb, job.plan.colours,
               job.dots_per_inch),
          row_(static_cast<size_t>(job.plan.width_px)) {}

    // Writes every band whose tiles are all present, in order. False with
    // a message on stderr when a tile or the PNG fails.
    bool write_ready_bands(const std::vector<bool>& present) {
        if (!png_.ok()) return report(job_.output, png_.problem());
        // Bands are written strictly in order: a complete later band waits until every band before
        // it is written, and next_band_ remembers where to go on.
        while (next_band_ < job_.plan.tile_rows && band_present(present, next_band_))
            if (interrupt::requested() || !write_band(next_band_++)) return false;
        return true;
    }

    bool finish() { return png_.finish() || report(job_.output, png_.problem()); }

private:
    bool band_present(const std::vector<bool>& present, int band) const {
        for (int col = 0; col < job_.plan.tile_cols; ++col)
            if (!present[static_cast<size_t>(band * job_.plan.tile_cols + col)]) return false;
        return true;
    }

    bool write_band(int band) {
        {
            // The inner scope ends the TileBand before its tile files are removed below.
            TileBand tiles(job_.plan, dir_, band);
            if (!tiles.problem().empty()) return report(dir_, tiles.problem());
            for (int r = 0; r < tiles.height_px(); ++r) {
                if (interrupt::requested()) return false;
                tiles.read_row(row_.data());
                if (!png_.write_row(row_.data())) return report(job_.output, png_.problem());
            }
        }
        // Only a private folder loses its tiles; a shared work folder keeps them for later runs.
        if (private_dir_)  // its tiles are not wanted any more
            for (int col = 0; col < job_.plan.tile_cols; ++col)
                std::remove((dir_ + "/" + work_folder::tile_name(band, col)).c_str());
        return true;
    }

    const PosterJob& job_;
    // A reference: the string passed in must outlive the Assembly, as run's `dir` does.
    const std::string& dir_;
    bool private_dir_;
    PngStream png_;
    std::vector<uint8_t> row_;
    int next_band_ = 0;
};

// Names the tiles that are missing or damaged (the first ten) on stderr.
int report_unusable(const PosterJob& job, const std::vector<work_folder::TileState>& states) {
    constexpr int named_at_most = 10;
    int unusable = 0;
    for (int k = 0; k < job.plan.tile_count(); ++k) {
        const work_folder::TileState state = states[static_cast<size_t>(k)];
        // Every unusable tile is counted, but only the first ten are named: with 15, ten lines
        // name tiles and one gives the total.
        if (state == work_folder::TileState::whole || unusable++ >= named_at_most) continue;
        const TileRect t = job.plan.tile(k);
        const char* what = state == work_folder::TileState::missing ? "missing" : "damaged";
        report(job.work_dir, std::string(what) + " tile " + work_folder::tile_name(t.row, t.col));
    }
    if (unusable > named_at_most)
        report(job.work_dir, std::to_string(unusable) + " tiles missing or damaged in all");
    // Always 1: the run cannot go on with a tile absent.
    return 1;
}

struct PrivateFolder {
    std::string dir;
    // The private folder is removed on every return from make_poster's private branch, whatever
    // run returned.
    ~PrivateFolder() {
        if (!dir.empty()) work_folder::remove_private(dir);
    }
};

// What the work folder holds of each tile the run needs (its share, and
// every tile when it writes the PNG); a damaged tile of the share is named,
// and computed again unless the run only assembles.
std::vector<work_folder::TileState> tile_states(const PosterJob& job, const std::string& dir) {
    std::vector<work_folder::TileState> states(static_cast<size_t>(job.plan.tile_count()),
                                               work_folder::TileState::missing);
    std::vector<uint8_t> packed;
    for (int k = 0; k < job.plan.tile_count(); ++k) {
        // With 3 parts, part 2 owns tiles 1, 4, 7 and so on.
        const bool in_share = k % job.parts == job.part - 1;
        // Tiles outside the share are read only when this run writes the PNG.
        if (!in_share && job.output.empty()) continue;
        const TileRect t = job.plan.tile(k);
        const work_folder::TileState state = work_folder::load_tile(dir, job.plan.identity, t, packed);
        states[static_cast<size_t>(k)] = state;
        if (state == work_folder::TileState::damaged && in_share && !job.join_only)
            report(dir, "damaged tile " + work_folder::tile_name(t.row, t.col) + ", computed again");
    }
    return states;
}

int run(const PosterJob& job, const std::string& dir, bool private_dir) {
    const PosterPlan& plan = job.plan;
    const std::vector<work_folder::TileState> states =
        private_dir ? std::vector(static_cast<size_t>(plan.tile_count()), work_folder::TileState::missing)
                    : tile_states(job, dir);
    if (plan.tile_count() > 1 && fig.color == 2)
        std::fprintf(stderr, "tavix-render: the poster is computed in %d tiles: in colouring scheme 2"
                             " their edges may show\n", plan.tile_count());
    std::vector<bool> present(static_cast<size_t>(plan.tile_count()));
    std::vector<int> wanted;
    int share_done = 0;
    for (int k = 0; k < plan.tile_count(); ++k) {
        present[static_cast<size_t>(k)] = states[static_cast<size_t>(k)] == work_folder::TileState::whole;
        if (k % job.parts != job.part - 1) continue;
        // Whole tiles of the share count as done from the start of the progress bar; the rest are
        // computed unless the run only joins.
        if (present[static_cast<size_t>(k)]) ++share_done;
        else if (!job.join_only) wanted.push_back(k);
    }
    if (job.join_only && std::find(present.begin(), present.end(), false) != present.end())
        return report_unusable(job, states);
    std::unique_ptr<Assembly> assembly;
    if (!job.output.empty()) {
        assembly = std::make_unique<Assembly>(job, dir, private_dir);
        // Bands already complete in the folder are written before any computing starts.
        if (!assembly->write_ready_bands(present)) return interrupt::requested() ? stopped() : 1;
    }
    ProgressBar progress(share_done + static_cast<int>(wanted.size()), share_done, job.show_progress);
    bool assembly_failed = false;
    const auto on_stored = [&](int tile) {
        present[static_cast<size_t>(tile)] = true;
        progress.tile_done();
        // Each stored tile may complete a band; the lambda returns false once assembling failed or
        // a stop was asked for.
        assembly_failed = assembly && !assembly->write_ready_bands(present);
        return !assembly_failed && !interrupt::requested();
    };
    // One worker process: each tile takes the memory given to the run, and
    // the helper threads of the fill share its work.
    const WorkEnd end = compute_tiles(plan, dir, wanted, 1, on_stored, [&] { progress.draw(); });
    progress.finish();
    // A stop is checked first, so a run stopped midway reports 130 even if assembling also ended
    // early.
    if (interrupt::requested()) return stopped();
    if (assembly_failed) return 1;
    if (end != WorkEnd::done) return fail(dir, "a tile could not be computed or stored");
    // Without an output, stored tiles are success; otherwise the remaining bands are written and
    // the PNG finished.
    if (!assembly || (assembly->write_ready_bands(present) && assembly->finish())) return 0;
    return interrupt::requested() ? stopped() : 1;
}

}  // namespace

int make_poster(const PosterJob& job) {
    interrupt::catch_stop_signals();
    // Temporaries left by an earlier killed run are cleared before this run creates its own.
    if (!job.output.empty()) remove_stale_temporaries(job.output);
    if (job.work_dir.empty()) {
        PrivateFolder folder{work_folder::make_private()};
        if (folder.dir.empty()) return fail("tavix-render", "cannot create a temporary folder");
        return run(job, folder.dir, true);
    }
    // The folder is claimed for this plan's record; the last argument is false for a join-only
    // run.
    const std::string problem = work_folder::claim(job.work_dir, poster_record(job.plan), !job.join_only);
    if (!problem.empty()) return fail(job.work_dir, problem);
    return run(job, job.work_dir, false);
}
