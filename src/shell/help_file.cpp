// Reading the help file TAVIX.HLP.
#include "shell/help_file.h"

#include <cstring>

#include "files/figure_file.h"

namespace {

// The header holds the two 4-byte signature halves and a 4-byte page count; the page table of
// 4-byte little-endian offsets starts right after it.
constexpr long page_table_start = 12;

int32_t little_endian_32(const unsigned char bytes[4]) {
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                static_cast<uint32_t>(bytes[2]) << 16 |
                                static_cast<uint32_t>(bytes[3]) << 24);
}

long file_size(FILE* file) {
    // Leaves the file position at the end, so every caller seeks again before reading.
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    return std::ftell(file);
}

// The file offset of a page's text, or -1 when its table entry or the
// offset itself lies outside the file.
long page_offset(FILE* file, int32_t page) {
    const long size = file_size(file);
    // Page 3's entry, for example, is 12 + 4 * 3 = 24, bytes 24 to 27.
    const long entry = page_table_start + 4L * page;
    unsigned char bytes[4];
    if (size < 0 || entry + 4 > size || std::fseek(file, entry, SEEK_SET) != 0 ||
        std::fread(bytes, 1, 4, file) != 4)
        return -1;
    const int32_t offset = little_endian_32(bytes);
    // An offset that is negative or at or past the end of the file counts as no page.
    return offset >= 0 && offset < size ? offset : -1;
}

}  // namespace

bool read_help_header(FILE* file, int32_t& pages) {
    unsigned char header[page_table_start];
    if (std::fread(header, 1, sizeof header, file) != sizeof header) return false;
    if (std::memcmp(header, figure_signature, 4) != 0 ||
        std::memcmp(header + 4, figure_signature + 4, 4) != 0)
        return false;
    pages = little_endian_32(header + 8);
    return true;
}

void read_help_page(FILE* file, int32_t page, char text[help_page_chars + 1]) {
    int length = 0;
    const long offset = page_offset(file, page);
    if (offset >= 0 && std::fseek(file, offset, SEEK_SET) == 0) {
        // At most help_page_chars characters are stored, so the zero written after the loop always
        // fits.
        for (int c; length < help_page_chars && (c = std::fgetc(file)) != EOF && c != 0;)
            text[length++] = static_cast<char>(c);
    }
    text[length] = '\0';
}

void split_help_page(char* text, const char*& title, const char*& body) {
    title = nullptr;
    body = text;
    // ".Intro\nText" gives the title "Intro" and the body "Text".
    if (text[0] != '.') return;
    title = text + 1;
    char* end = std::strchr(text, '\n');
    if (end == nullptr) {
        // The body points at the terminating zero, so it is empty.
        body = text + std::strlen(text);
        return;
    }
    *end = '\0';
    body = end + 1;
}
