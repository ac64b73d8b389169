// Builds the help file TAVIX.HLP from its text source.
//
// The source holds the pages one after another, each ended by a line that
// reads "@page" alone (the last page may end with the file instead). A page
// that begins with ".Title" has that title; the viewer shows it in red above
// the body. The help file: the signature "TAVF0.97", the page count and a
// table of page offsets (32-bit little-endian), then the page texts, each
// ended by a zero. Pages are checked against what the viewer can show:
// at most 1999 characters, lines of at most 78 characters, and no more lines
// than fit between the frame's top row and the prompt row.
//
// Usage: make_help_file SOURCE.txt OUTPUT.HLP
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t max_page_chars = 1999;
constexpr size_t max_line_chars = 78;
constexpr int max_body_lines_titled = 19;  // rows 4 to 22
constexpr int max_body_lines = 21;         // rows 2 to 22

std::vector<std::string> split_pages(std::istream& source) {
    std::vector<std::string> pages(1);
    std::string line;
    while (std::getline(source, line)) {
        if (line == "@page")
            pages.emplace_back();
        else
            pages.back() += line + "\n";
    }
    if (pages.back().empty()) pages.pop_back();
    return pages;
}

// An empty string when the page fits the viewer, else what is wrong.
std::string page_fault(const std::string& page) {
    if (page.size() > max_page_chars) return "more than 1999 characters";
    std::istringstream lines(page);
    std::string line;
    int count = 0;
    const bool titled = !page.empty() && page[0] == '.';
    while (std::getline(lines, line)) {
        if (line.size() > max_line_chars) return "a line longer than 78 characters: " + line;
        ++count;
    }
    const int body = titled ? count - 1 : count;
    if (body > (titled ? max_body_lines_titled : max_body_lines)) return "too many lines";
    return "";
}

void put_32(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string help_file(const std::vector<std::string>& pages) {
    std::string out = "TAVF0.97";
    put_32(out, static_cast<uint32_t>(pages.size()));
    uint32_t offset = static_cast<uint32_t>(12 + 4 * pages.size());
    for (const std::string& page : pages) {
        put_32(out, offset);
        offset += static_cast<uint32_t>(page.size() + 1);
    }
    for (const std::string& page : pages) out += page + '\0';
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_help_file SOURCE.txt OUTPUT.HLP\n";
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::cerr << "make_help_file: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::vector<std::string> pages = split_pages(source);
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string fault = page_fault(pages[i]);
        if (!fault.empty()) {
            std::cerr << argv[1] << ": page " << i + 1 << ": " << fault << "\n";
            return 1;
        }
    }
    std::ofstream output(argv[2], std::ios::binary);
    output << help_file(pages);
    if (!output.flush()) {
        std::cerr << "make_help_file: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
