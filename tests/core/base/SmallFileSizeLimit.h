#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace goalvane::test {

// What write gives while no file may grow past 4096 bytes: a larger write fails with EFBIG (the
// signal that would end the process is ignored).
inline bool writtenUnderSmallFileSizeLimit(const std::function<bool()>& write) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    if (::getrlimit(RLIMIT_FSIZE, &saved) != 0) {
        ADD_FAILURE() << "getrlimit failed";
        return false;
    }
    rlimit small = saved;
    small.rlim_cur = 4096;
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
        ADD_FAILURE() << "setrlimit failed";
        return false;
    }
    const bool written = write();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    return written;
}

} // namespace goalvane::test
