/*
 * Stores a deep window's exact decimal texts behind a figure file's image block and reads them
 * back. figure_extension_bytes writes the signature and then one "name value" line for each exact
 * field, in field order. read_figure_extension fills the shared figure_extension record, which
 * read_figure_header clears first. state_from_header then calls exact_figure_from_extension, which
 * keeps each text whose nearest double matches the header. The extension must be read after the
 * header, because its offset comes from figure_header.image_size.
 */
#include "files/figure_extension.h"

#include <cstring>

#include "engine/deep/deep_window.h"
#include "engine/figure/exact_figure.h"
#include "files/figure_file.h"

const char figure_extension_signature[] = "TAVIX deep window\n";
FigureExtension figure_extension;

namespace {

const char* const field_names[exact_field_count] = {"x_center", "y_center", "height", "c_real",
                                                    "c_imag"};
// Signature, then five lines of a name, a blank and a decimal.
constexpr long longest_extension = 64 + exact_field_count * (16 + longest_exact_decimal);

// Parses "name value\n" lines into `texts`; false at anything else.
bool parse_lines(const std::string& body, std::string texts[]) {
    size_t at = 0;
    for (int i = 0; i < exact_field_count; ++i) {
        const std::string name = std::string(field_names[i]) + " ";
        const size_t end = body.find('\n', at);
        // Each line must begin with its own field's name and a blank, in the order of field_names;
        // a line with no newline ends the parse as a failure.
        if (end == std::string::npos || body.compare(at, name.size(), name) != 0) return false;
        texts[i] = body.substr(at + name.size(), end - at - name.size());
        if (!is_exact_decimal(texts[i])) return false;
        at = end + 1;
    }
    // Any byte after the fifth line, such as a sixth line, rejects the whole extension.
    return at == body.size();
}

}  // namespace

std::string figure_extension_bytes() {
    if (!window_is_deep()) return "";
    std::string bytes = figure_extension_signature;
    for (int i = 0; i < exact_field_count; ++i)
        bytes += std::string(field_names[i]) + " " + exact_field_text(static_cast<ExactField>(i)) + "\n";
    return bytes;
}

void read_figure_extension(std::FILE* file) {
    figure_extension = FigureExtension{};
    const long at = std::ftell(file);
    // The extension begins right after the header and the image block, for example at 177 + 153606
    // = 153783 for mode 18.
    const long start = static_cast<long>(figure_header_bytes) + figure_header.image_size;
    std::string body(longest_extension, '\0');
    size_t got = 0;
    if (at >= 0 && std::fseek(file, start, SEEK_SET) == 0)
        got = std::fread(&body[0], 1, body.size(), file);
    body.resize(got);
    const size_t signature_bytes = std::strlen(figure_extension_signature);
    std::string texts[exact_field_count];
    if (body.compare(0, signature_bytes, figure_extension_signature) == 0 &&
        parse_lines(body.substr(signature_bytes), texts))
        for (int i = 0; i < exact_field_count; ++i) figure_extension.text[i] = texts[i];
    if (at >= 0) std::fseek(file, at, SEEK_SET);
}

void exact_figure_from_extension() {
    clear_exact_texts();
    for (int i = 0; i < exact_field_count; ++i) {
        const auto field = static_cast<ExactField>(i);
        const std::string& text = figure_extension.text[i];
        const double header_value = field_double(field);
        if (text.empty() || !set_exact_field(field, text)) continue;
        // A text whose double differs from the header's value belongs to another window, so the
        // field keeps the header's double.
        if (field_double(field) != header_value) {  // not this header's window
            field_double(field) = header_value;
        }
    }
}
