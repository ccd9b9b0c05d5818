#pragma once

#include <filesystem>

/// A directory that lasts as long as this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    void Write(const std::string& name, std::string_view content) const;

private:
    std::filesystem::path path_;
};
