/*
 * Keeps a poster's work folder: claim ties a folder to one poster record, and tiles pass through
 * it as files that store_tile writes and load_tile reads back. A tile file is built from
 * tile_header, the PackBits rows and a CRC-32 chained over both. load_tile rebuilds the header it
 * expects from the identity, the tile's rectangle and the file's size, and takes the file only
 * when the header, the checksum and a full unpack all agree. Numbers are little-endian, written by
 * put_number and read by get_number.
 */
#include "poster/work_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/dos/file_handle.h"
#include "platform/dos/pending_file.h"
#include "platform/dos/unique_fd.h"
#include "poster/packbits.h"

namespace work_folder {

namespace {

// claim compares the whole file, title and poster record, byte for byte.
constexpr const char* record_name = "poster.txt";
constexpr const char* record_title = "tavix-render work folder\n";

// A tile file: the magic, the poster's identity (8 bytes), row, column,
// width and height (4 bytes each), the length of the packed rows (8 bytes),
// the packed rows, and the CRC-32 of everything before it (4 bytes); numbers
// little-endian.
constexpr char tile_magic[8] = {'T', 'A', 'V', 'X', 'T', 'I', 'L', 'E'};
// 8 bytes of magic, 8 of identity, 4 numbers of 4 bytes and 8 for the length: 40 bytes.
constexpr size_t tile_header_bytes = 8 + 8 + 4 * 4 + 8;
constexpr size_t crc_bytes = 4;

std::string read_file(const std::string& path) {
    FileHandle file(std::fopen(path.c_str(), "rb"));
    std::string text;
    if (!file) return text;
    char buffer[512];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, n);
    return text;
}

void put_number(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    // Lowest byte first: 0x0102 in 4 bytes gives 02 01 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

uint64_t get_number(const uint8_t* in, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | in[i];
    return value;
}

std::vector<uint8_t> tile_header(uint64_t identity, const TileRect& t, uint64_t packed_bytes) {
    std::vector<uint8_t> header(tile_magic, tile_magic + sizeof tile_magic);
    put_number(header, identity, 8);
    for (const int value : {t.row, t.col, t.width_px, t.height_px})
        put_number(header, static_cast<uint32_t>(value), 4);
    put_number(header, packed_bytes, 8);
    return header;
}

// The CRC-32 of `bytes` after those that gave `crc`.
uint32_t checksum(const uint8_t* bytes, size_t size, uint32_t crc = 0) {
    while (size > 0) {  // zlib takes at most a uInt at a time
        // Pieces of at most 2^30 bytes, each CRC carried on from the last.
        const uInt piece = static_cast<uInt>(std::min<size_t>(size, 1u << 30));
        crc = static_cast<uint32_t>(crc32(crc, bytes, piece));
        bytes += piece;
        size -= piece;
    }
    return crc;
}

// The most bytes PackBits can take for the tile: a header byte per 128
// bytes and per row beyond its pixels.
uint64_t packed_at_most(const TileRect& t) {
    // A tile 300 wide needs 300 + 2 + 1 = 303 bytes a row, so 10 rows allow 3030.
    const uint64_t row = static_cast<uint64_t>(t.width_px) + static_cast<uint64_t>(t.width_px) / 128 + 1;
    return row * static_cast<uint64_t>(t.height_px);
}

// Whether `packed` unpacks to exactly the tile's rows.
bool unpacks_whole(const std::vector<uint8_t>& packed, const TileRect& t) {
    std::vector<uint8_t> row(static_cast<size_t>(t.width_px));
    const uint8_t* in = packed.data();
    const uint8_t* end = in + packed.size();
    for (int y = 0; y < t.height_px; ++y)
        if (!unpack_row(in, end, row.data(), t.width_px)) return false;
    // Bytes left over after the last row also make the tile damaged.
    return in == end;
}

bool read_all(int fd, uint8_t* bytes, size_t size) {
    while (size > 0) {
        const ssize_t n = read(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        // Reaching the end of the file before `size` bytes counts as a failure, like an error.
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string claim(const std::string& dir, const std::string& record, bool may_create) {
    if (!may_create) {
        struct stat folder {};
        if (stat(dir.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return "no such work folder";
    } else if (::mkdir(dir.c_str(), 0777) != 0 && errno != EEXIST) {
        return "cannot create the work folder";
    }
    const std::string path = dir + "/" + record_name;
    const std::string wanted = record_title + record;
    const std::string refused =
        "the work folder belongs to another figure or size (see its " + std::string(record_name) + ")";
    // A record already there must match byte for byte.
    if (::access(path.c_str(), F_OK) == 0) return read_file(path) == wanted ? "" : refused;
    if (!may_create) return "not a work folder (no poster.txt)";
    // The record is written whole under a name of its own and then linked
    // to its place, which fails when another run's record got there first.
    std::string temporary = path + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return "cannot write in the work folder";
    const bool written = ::write(fd, wanted.data(), wanted.size()) == static_cast<ssize_t>(wanted.size());
    const bool closed = ::close(fd) == 0;
    const bool linked = written && closed && ::link(temporary.c_str(), path.c_str()) == 0;
    // Saved before unlink can change errno.
    const int link_error = errno;
    ::unlink(temporary.c_str());
    if (linked) return {};
    // EEXIST means another run's record is in place, and it is then checked like any record found.
    if (!written || !closed || link_error != EEXIST) return "cannot write in the work folder";
    return read_file(path) == wanted ? "" : refused;
}

bool recorded_grid(const std::string& dir, TileGrid& grid) {
    const std::string record = read_file(dir + "/" + record_name);
    // Reads the tiles line that poster_record writes, as in "tiles 4x3"; both counts must be at
    // least 1.
    const size_t line = record.find("\ntiles ");
    return line != std::string::npos &&
           std::sscanf(record.c_str() + line, "\ntiles %dx%d", &grid.cols, &grid.rows) == 2 &&
           grid.cols >= 1 && grid.rows >= 1;
}

std::string make_private() {
    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR means /tmp; mkdtemp fills in the X's in place.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tavix-render-XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

void remove_private(const std::string& dir) {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::string tile_name(int row, int col) {
    char name[32];
    // Row 3, column 12 gives tile-00003-00012.pb.
    std::snprintf(name, sizeof name, "tile-%05d-%05d.pb", row, col);
    return name;
}

TileState load_tile(const std::string& dir, uint64_t identity, const TileRect& t,
                    std::vector<uint8_t>& packed) {
    // Not through a link, and without waiting on a FIFO.
    const UniqueFd file(open((dir + "/" + tile_name(t.row, t.col)).c_str(),
                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // Any other failure to open, such as a link that O_NOFOLLOW refuses, counts as damaged.
    if (!file.is_open()) return errno == ENOENT ? TileState::missing : TileState::damaged;
    struct stat info {};
    if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return TileState::damaged;
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    // The size is checked before reading, so a file too large for the tile is never read into
    // memory.
    if (size < tile_header_bytes + crc_bytes || size > tile_header_bytes + packed_at_most(t) + crc_bytes)
        return TileState::damaged;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!read_all(file.get(), bytes.data(), bytes.size())) return TileState::damaged;
    const size_t body = bytes.size() - crc_bytes;
    // The expected header uses the length that the file's size implies, so a wrong length field
    // fails like any other header field.
    const std::vector<uint8_t> expected = tile_header(identity, t, body - tile_header_bytes);
    if (!std::equal(expected.begin(), expected.end(), bytes.begin()) ||
        get_number(bytes.data() + body, 4) != checksum(bytes.data(), body))
        return TileState::damaged;
    // Drops the CRC and then the header, leaving the packed rows.
    bytes.resize(body);
    bytes.erase(bytes.begin(), bytes.begin() + tile_header_bytes);
    packed = std::move(bytes);
    // A full unpack check, since TileBand::read_row trusts tiles loaded whole.
    return unpacks_whole(packed, t) ? TileState::whole : TileState::damaged;
}

bool store_tile(const std::string& dir, uint64_t identity, const TileRect& t, const uint8_t* pixels) {
    std::vector<uint8_t> packed;
    for (int y = 0; y < t.height_px; ++y)
        pack_row(pixels + static_cast<size_t>(y) * t.width_px, t.width_px, packed);
    const std::vector<uint8_t> header = tile_header(identity, t, packed.size());
    std::vector<uint8_t> crc_field;
    // The CRC runs over the header and then the packed rows, the same bytes that load_tile
    // checksums.
    put_number(crc_field, checksum(packed.data(), packed.size(), checksum(header.data(), header.size())), 4);
    PendingFile file((dir + "/" + tile_name(t.row, t.col)).c_str());
    // Each write runs only if the one before succeeded, and commit runs only after all three.
    return file.write(header.data(), header.size()) && file.write(packed.data(), packed.size()) &&
           file.write(crc_field.data(), crc_field.size()) && file.commit();
}

}  // namespace work_folder
