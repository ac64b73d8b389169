// Pasting command-file lines into the figure's values.
#include "explore/figure_paste.h"

#include <cstdlib>
#include <sstream>

#include "engine/figure/exact_figure.h"
#include "engine/figure/figure_state.h"
#include "platform/host/clipboard.h"
#include "platform/host/console.h"

namespace {

constexpr long largest_field_int = 999999;  // six digits, as an integer field holds

bool read_int(std::istringstream& words, int& value) {
    std::string word;
    if (!(words >> word) || word.empty() || word.size() > 6) return false;
    for (const char c : word)
        if (c < '0' || c > '9') return false;
    const long v = std::stol(word);
    if (v > largest_field_int) return false;
    value = static_cast<int>(v);
    return true;
}

// Exact decimals into fields; nothing set unless all of them parse.
bool read_exact(std::istringstream& words, const ExactField* fields, int count) {
    std::string texts[3];
    for (int k = 0; k < count; ++k)
        if (!(words >> texts[k]) || !is_exact_decimal(texts[k])) return false;
    for (int k = 0; k < count; ++k)
        if (!set_exact_field(fields[k], texts[k])) return false;
    return true;
}

bool apply_line(const std::string& line) {
    std::istringstream words(line);
    std::string keyword, extra;
    if (!(words >> keyword)) return true;  // blank lines carry nothing
    bool ok = false;
    int value = 0;
    if (keyword == "type") {
        std::string type;
        ok = words >> type && type.size() == 1 && type[0] == fig.type;
    } else if (keyword == "loc") {
        const ExactField fields[] = {ExactField::x_center, ExactField::y_center, ExactField::height};
        ok = read_exact(words, fields, 3);
    } else if (keyword == "point") {
        const ExactField fields[] = {ExactField::c_real, ExactField::c_imag};
        ok = read_exact(words, fields, 2);
    } else if (keyword == "thick") {
        std::string text;
        char* end = nullptr;
        ok = words >> text && text.size() <= 18;
        const double thickness = ok ? std::strtod(text.c_str(), &end) : 0.0;
        ok = ok && *end == '\0' && thickness >= 0.0;
        if (ok) fig.thickness = thickness;
    } else if (keyword == "maxi" || keyword == "maxp" || keyword == "minr") {
        ok = read_int(words, value);
        if (ok) (keyword == "maxi" ? fig.maxiter : keyword == "maxp" ? fig.maxperiod : fig.minrecur) = value;
    }
    return ok && !(words >> extra);
}

}  // namespace

bool paste_figure_lines(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    bool all = true;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!apply_line(line)) all = false;
    }
    return all;
}

void paste_clipboard_into_figure() {
    if (!paste_figure_lines(clipboard::text())) console::bell();
}
