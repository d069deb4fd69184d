#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it exists, this process cannot write a byte to any file.
class FullDisk {
public:
    FullDisk() : signalHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit nothing{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, signalHandler_);
    }

private:
    void (*signalHandler_)(int);
    rlimit limit_{};
};
