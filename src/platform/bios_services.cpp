// The BIOS equipment word and the printer port LPT1.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/bios.h"

namespace bios {

namespace {

constexpr uint16_t fpu_present = 1 << 1;  // a floating-point unit is always there

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The printer is the file named by TAVIX_LPT1, opened for appending on the
// first byte and again whenever the name changes.
struct Printer {
    std::string name;
    std::unique_ptr<std::FILE, FileCloser> file;
};

}  // namespace

uint16_t equipment_word() { return fpu_present; }

void printer_put(uint8_t byte) {
    static Printer printer;
    const char* name = std::getenv("TAVIX_LPT1");
    if (!name || !*name) return;
    if (!printer.file || printer.name != name) {
        printer.file.reset(std::fopen(name, "ab"));
        printer.name = name;
        if (!printer.file) return;
    }
    std::fputc(byte, printer.file.get());
    std::fflush(printer.file.get());  // the bytes are on paper at once, as on a real port
}

}  // namespace bios
