#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Where a save file keeps its rows and where its index of keys, found from the kind of each page, so that a test can
/// damage the one or the other.
struct SavePages {
    uintmax_t pageSize = 0;
    std::vector<uintmax_t> table;  ///< The offsets of the pages of rows.
    std::vector<uintmax_t> index;  ///< The offsets of the pages of the keys' index.

    explicit SavePages(const std::filesystem::path& file);
};

/// The offset of each place where that text stands in the file.
std::vector<uintmax_t> FindInFile(const std::filesystem::path& file, std::string_view text);

void FlipBit(const std::filesystem::path& file, uintmax_t offset, int bit);

/// What the database library's whole check says of the file: "ok", or the first fault that it finds.
std::string WholeCheckOf(const std::filesystem::path& file);
