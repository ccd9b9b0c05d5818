#pragma once

#include <csignal>

#include <sys/resource.h>

/// Lets no file grow beyond that many bytes while it lives, which writes meet as a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &normal_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, normal_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &normal_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit normal_{};
};
