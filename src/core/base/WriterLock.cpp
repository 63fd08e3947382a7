#include "base/WriterLock.h"

#include "base/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace goalvane {
namespace {

constexpr std::chrono::milliseconds kPollInterval{10};

// A folder where no file can be made: a writer there can save nothing either.
bool folderTakesNoFile(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT || error == ENOTDIR;
}

// Whether fd is still the file that name names (the lock file may have been removed and made
// again by another writer while this one waited for it).
bool stillNamed(int fd, const std::string& name) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::stat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

WriterLock::~WriterLock() {
    unlock();
}

std::string WriterLock::lockFileOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return (error ? path : resolved.string()) + ".lock";
}

WriterLock::Result WriterLock::lock(const std::string& path, std::chrono::milliseconds wait) {
    unlock();
    error_ = 0;
    lockFile_ = lockFileOf(path);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int fd = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EACCES) fd = ::open(lockFile_.c_str(), O_RDONLY | O_CLOEXEC); // flock needs no write
        if (fd < 0) {
            if (folderTakesNoFile(errno)) return Result::NothingToLock;
            error_ = errno;
            return Result::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (stillNamed(fd, lockFile_)) {
                fd_ = fd;
                return Result::Held;
            }
            ::close(fd);
            continue;
        }
        const int reason = errno;
        ::close(fd);
        if (reason != EWOULDBLOCK && reason != EINTR) {
            error_ = reason;
            return Result::Failed;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error_ = EWOULDBLOCK;
            return Result::Busy;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

bool replaceFileContentInTurn(const std::string& path, std::string_view bytes) {
    WriterLock lock;
    if (!WriterLock::inTurn(lock.lock(path))) {
        errno = lock.error();
        return false;
    }
    return replaceFileContent(path, bytes);
}

void WriterLock::unlock() {
    if (fd_ < 0) return;
    ::unlink(lockFile_.c_str()); // while it is held, so no other writer is on it
    ::close(fd_);
    fd_ = -1;
}

} // namespace goalvane
