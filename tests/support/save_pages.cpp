#include "tests/support/save_pages.h"

#include <fstream>
#include <iterator>
#include <string>

#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

SavePages::SavePages(const fs::path& file) {
    const std::string bytes = ReadWhole(file);
    if (bytes.size() < 100) return;
    // The header gives the page size as a big-endian 16-bit number, where 1 stands for 65536.
    pageSize = static_cast<uint8_t>(bytes[16]) << 8 | static_cast<uint8_t>(bytes[17]);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512) return;
    for (uintmax_t offset = 0; offset + pageSize <= bytes.size(); offset += pageSize) {
        // The first page begins with the file's header, and its own header follows it.
        const auto kind = static_cast<uint8_t>(bytes[offset == 0 ? 100 : offset]);
        if (kind == 0x0d || kind == 0x05) table.push_back(offset);
        if (kind == 0x0a || kind == 0x02) index.push_back(offset);
    }
}

std::vector<uintmax_t> FindInFile(const fs::path& file, std::string_view text) {
    const std::string bytes = ReadWhole(file);
    std::vector<uintmax_t> places;
    for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) places.push_back(at);
    return places;
}

void FlipBit(const fs::path& file, uintmax_t offset, int bit) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekg(static_cast<std::streamoff>(offset));
    const int byte = stream.get();
    stream.seekp(static_cast<std::streamoff>(offset));
    stream.put(static_cast<char>(byte ^ (1 << bit)));
}

std::string WholeCheckOf(const fs::path& file) {
    sqlite3* connection = nullptr;
    std::string verdict = "cannot be opened";
    if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(connection, "PRAGMA integrity_check(1)", -1, &check, nullptr);
        if (sqlite3_step(check) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        } else {
            verdict = sqlite3_errmsg(connection);
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(connection);
    return verdict;
}
