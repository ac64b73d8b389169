/*
 * Saves the current frame for tests and automation as an indexed PNG and a text file of its cells.
 * Each is written under a hidden .part name and then renamed. host::take_snapshot adds the window
 * title, when one was ever set, and the bell count beside them. write_indexed_png passes the
 * indices and an RGB colour map to libpng's simplified API.
 */
#include "platform/present/snapshot.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/host/session.h"
#include "platform/host/title.h"
#include "platform/kit/frame.h"
#include "platform/kit/graphics.h"

namespace snapshot {

bool write_indexed_png(const std::string& path, int width, int height, const uint8_t* indices,
                       const uint8_t (*rgb)[3], int colours) {
    // libpng's colour map holds at most 256 entries, and an empty picture gives no file.
    if (width <= 0 || height <= 0 || colours < 1 || colours > 256) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(colours);
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, indices, width, rgb) != 0;
    png_image_free(&image);
    return written;
}

bool write_screen(const std::string& dir, const std::string& name) {
    const gfx::Frame& frame = gfx::current_frame();
    // Every index of the mode has its entry (16 or 256), and every index
    // in the picture too, so that the file is always valid.
    int colours = gfx::screen.colour_mask + 1;
    const size_t count = static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height);
    // Example: a 16-colour mode with one pixel of index 20 writes 21 palette entries.
    for (size_t i = 0; i < count; ++i) colours = std::max(colours, frame.indices[i] + 1);
    // Each file appears whole under its name, for whoever watches the
    // directory while the program runs.
    const std::string base = dir + "/" + name, part = dir + "/." + name + ".part";
    bool written = write_indexed_png(part, frame.width, frame.height, frame.indices, frame.rgb, colours) &&
                   std::rename(part.c_str(), (base + ".png").c_str()) == 0;
    {
        // The same .part name is reused for the text after the PNG has been renamed away, and the
        // text is written even when the PNG failed.
        std::ofstream text(part, std::ios::binary | std::ios::trunc);
        text << gfx::text_cells_utf8();
        written = text.good() && written;
    }
    return std::rename(part.c_str(), (base + ".txt").c_str()) == 0 && written;
}

}  // namespace snapshot

namespace host {

void take_snapshot(const std::string& name) {
    const Session& s = session();
    if (!s.snapshots) return;
    if (!snapshot::write_screen(s.snapshot_dir, name))
        std::fprintf(stderr, "tavix: could not write snapshot %s in %s\n", name.c_str(),
                     s.snapshot_dir.c_str());
    if (title::ever_set()) std::ofstream(s.snapshot_dir + "/" + name + ".title", std::ios::trunc) << title::text() << '\n';
    write_bell_count();
}

// Rewrites the bells file with the session's count on each call, so it holds only the latest
// total.
void write_bell_count() {
    const Session& s = session();
    std::ofstream file(s.snapshot_dir + "/bells", std::ios::trunc);
    file << s.bells << '\n';
}

}  // namespace host

