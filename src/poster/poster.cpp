#include "poster/poster.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "poster/interrupt.h"
#include "poster/png_stream.h"
#include "poster/progress_bar.h"
#include "poster/tile_band.h"
#include "poster/tile_workers.h"
#include "poster/work_folder.h"

namespace {

constexpr int interrupted_status = 130;  // 128 + SIGINT, as shells report it

// Writes "tavix-render: WHAT: PROBLEM" on stderr; false.
bool report(const std::string& what, const std::string& problem) {
    std::fprintf(stderr, "tavix-render: %s: %s\n", what.c_str(), problem.c_str());
    return false;
}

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
    Assembly(const PosterJob& job, const std::string& dir, bool private_dir)
        : job_(job), dir_(dir), private_dir_(private_dir),
          png_(job.output, job.plan.width_px, job.plan.height_px, job.rgb, job.plan.colours,
               job.dots_per_inch),
          row_(static_cast<size_t>(job.plan.width_px)) {}

    // Writes every band whose tiles are all present, in order. False with
    // a message on stderr when a tile or the PNG fails.
    bool write_ready_bands(const std::vector<bool>& present) {
        if (!png_.ok()) return report(job_.output, "cannot write the PNG file");
        while (next_band_ < job_.plan.tile_rows && band_present(present, next_band_))
            if (interrupt::requested() || !write_band(next_band_++)) return false;
        return true;
    }

    bool finish() { return png_.finish() || report(job_.output, "cannot write the PNG file"); }

private:
    bool band_present(const std::vector<bool>& present, int band) const {
        for (int col = 0; col < job_.plan.tile_cols; ++col)
            if (!present[static_cast<size_t>(band * job_.plan.tile_cols + col)]) return false;
        return true;
    }

    bool write_band(int band) {
        {
            TileBand tiles(job_.plan, dir_, band);
            if (!tiles.missing().empty()) return report(dir_, "missing tile " + tiles.missing());
            for (int r = 0; r < tiles.height_px(); ++r) {
                if (!tiles.read_row(row_.data()))
                    return report(dir_, "a damaged tile in tile row " + std::to_string(band));
                if (!png_.write_row(row_.data())) return report(job_.output, "cannot write the PNG file");
            }
        }
        if (private_dir_)  // its tiles are not wanted any more
            for (int col = 0; col < job_.plan.tile_cols; ++col)
                std::remove((dir_ + "/" + work_folder::tile_name(band, col)).c_str());
        return true;
    }

    const PosterJob& job_;
    const std::string& dir_;
    bool private_dir_;
    PngStream png_;
    std::vector<uint8_t> row_;
    int next_band_ = 0;
};

// Names the missing tiles of a work folder (the first ten) on stderr.
int report_missing(const PosterJob& job, const std::vector<bool>& present) {
    constexpr int named_at_most = 10;
    int missing = 0;
    for (int k = 0; k < job.plan.tile_count(); ++k) {
        if (present[static_cast<size_t>(k)] || missing++ >= named_at_most) continue;
        const TileRect t = job.plan.tile(k);
        report(job.work_dir, "missing tile " + work_folder::tile_name(t.row, t.col));
    }
    if (missing > named_at_most) report(job.work_dir, std::to_string(missing) + " tiles missing in all");
    return 1;
}

struct PrivateFolder {
    std::string dir;
    ~PrivateFolder() {
        if (!dir.empty()) work_folder::remove_private(dir);
    }
};

int run(const PosterJob& job, const std::string& dir, bool private_dir) {
    const PosterPlan& plan = job.plan;
    std::vector<bool> present(static_cast<size_t>(plan.tile_count()));
    std::vector<int> wanted;
    int share_done = 0;
    for (int k = 0; k < plan.tile_count(); ++k) {
        const TileRect t = plan.tile(k);
        present[static_cast<size_t>(k)] = !private_dir && work_folder::has_tile(dir, t.row, t.col);
        if (k % job.parts != job.part - 1) continue;
        if (present[static_cast<size_t>(k)]) ++share_done;
        else if (!job.join_only) wanted.push_back(k);
    }
    if (job.join_only && std::find(present.begin(), present.end(), false) != present.end())
        return report_missing(job, present);
    std::unique_ptr<Assembly> assembly;
    if (!job.output.empty()) {
        assembly = std::make_unique<Assembly>(job, dir, private_dir);
        if (!assembly->write_ready_bands(present)) return interrupt::requested() ? stopped() : 1;
    }
    ProgressBar progress(share_done + static_cast<int>(wanted.size()), share_done, job.show_progress);
    bool assembly_failed = false;
    const auto on_stored = [&](int tile) {
        present[static_cast<size_t>(tile)] = true;
        progress.tile_done();
        assembly_failed = assembly && !assembly->write_ready_bands(present);
        return !assembly_failed && !interrupt::requested();
    };
    const WorkEnd end =
        compute_tiles(plan, dir, wanted, job.workers, on_stored, [&] { progress.draw(); });
    progress.finish();
    if (interrupt::requested()) return stopped();
    if (assembly_failed) return 1;
    if (end != WorkEnd::done) return fail(dir, "a tile could not be computed or stored");
    if (!assembly || (assembly->write_ready_bands(present) && assembly->finish())) return 0;
    return interrupt::requested() ? stopped() : 1;
}

}  // namespace

int make_poster(const PosterJob& job) {
    interrupt::catch_stop_signals();
    if (job.work_dir.empty()) {
        PrivateFolder folder{work_folder::make_private()};
        if (folder.dir.empty()) return fail("tavix-render", "cannot create a temporary folder");
        return run(job, folder.dir, true);
    }
    const std::string problem = work_folder::claim(job.work_dir, poster_record(job.plan));
    if (!problem.empty()) return fail(job.work_dir, problem);
    return run(job, job.work_dir, false);
}
