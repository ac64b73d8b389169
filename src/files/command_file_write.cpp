// Writing a command file from the figure state of a stored figure.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "files/command_file.h"
#include "platform/dos/dosfs.h"
#include "platform/dos/file_names.h"
#include "platform/dos/pending_file.h"
#include "screen/screen.h"

namespace {

// The smallest free "CMD_n.CMD", n from 0 to 999; empty when all exist.
std::string free_command_file_name() {
    // "CMD_999.CMD" has 11 characters, so 16 bytes always hold the name and its terminating zero.
    char name[16];
    for (int n = 0; n <= 999; ++n) {
        std::snprintf(name, sizeof name, "CMD_%d.CMD", n);
        // The search stops at the first free number, so a gap left by a deleted file is filled
        // before any higher number is used.
        if (!dosfs::file_exists(name)) return name;
    }
    // write_command_file writes nothing when it gets an empty name.
    return "";
}

// printf into the end of `text`, whatever the length (a huge %f is long).
void appendf(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void appendf(std::string& text, const char* format, ...) {
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    // The first vsnprintf only measures the text; it uses up `args`, so the second call needs the
    // copy `again`.
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length > 0) {
        const size_t start = text.size();
        // The extra byte gives vsnprintf room for its terminating zero, and the resize after the
        // call drops it again. For example, appending "maxi 100\n" (9 characters) to 10 characters
        // resizes to 20, writes, then resizes to 19.
        text.resize(start + static_cast<size_t>(length) + 1);
        std::vsnprintf(&text[start], static_cast<size_t>(length) + 1, format, again);
        text.resize(start + static_cast<size_t>(length));
    }
    va_end(again);
}

std::string command_lines(const char* figure_file_name) {
    std::string text;
    appendf(text, "File: %s\n\n", file_names::on_one_line(figure_file_name).c_str());
    appendf(text, "type %c\n", fig.type);
    // A deep window writes its exact texts, and the loc and point lines of read_command_file take
    // them back digit for digit; otherwise %18.16f keeps 16 places after the point.
    if (window_is_deep()) {  // every digit of the exact window
        text += "loc " + exact_field_text(ExactField::x_center) + " " +
                exact_field_text(ExactField::y_center) + " " +
                exact_field_text(ExactField::height) + "\n";
        if (fig.type == 'J')
            text += "point " + exact_field_text(ExactField::c_real) + " " +
                    exact_field_text(ExactField::c_imag) + "\n";
    } else {
        appendf(text, "loc %18.16f %18.16f %18.16f\n", fig.x_center, fig.y_center, fig.height);
        if (fig.type == 'J') appendf(text, "point %18.16f %18.16f\n", fig.c_real, fig.c_imag);
    }
    appendf(text, "thick %5.4f\n", fig.thickness);
    appendf(text, "maxi %d\n", fig.maxiter);
    appendf(text, "maxp %d\n", fig.maxperiod);
    appendf(text, "minr %d\n", fig.minrecur);
    appendf(text, "color %d\n", fig.color);
    if (fig.pal == 3)
        appendf(text, "pal %d  map %s\n", fig.pal, file_names::on_one_line(fig.map).c_str());
    else
        appendf(text, "pal %d\n", fig.pal);
    // The name line has no second word, so reading it keeps the default output name.
    appendf(text, "name \n");
    appendf(text, "mode %d\n", mode_index(fig.mode) + 1);
    return text;
}

}  // namespace

void write_command_file(const char* figure_file_name) {
    const std::string name = free_command_file_name();
    if (name.empty()) return;
    const std::string text = command_lines(figure_file_name);
    PendingFile file(name.c_str());
    // The file is committed only when every byte was written.
    if (file.write(text.data(), text.size())) file.commit();
}
