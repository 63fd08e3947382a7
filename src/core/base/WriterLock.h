#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace goalvane {

// The turn of one writer of a file: an exclusive advisory lock (flock) on a lock file beside it,
// "NAME.lock", so that it outlives the rename by which a save replaces the file. Every process
// that loads a file to change it, or checks it before a save, takes the lock first and keeps it
// until its new file is in place; readers need none, since a save replaces the file whole. The
// kernel drops the lock of a process that dies, so a writer killed while holding it leaves the
// file free at once. The lock file goes again when its holder lets go; a waiter that got the lock
// on a lock file that was removed meanwhile tries again on the new one.
class WriterLock {
public:
    // How long a writer waits for another by default before it gives up.
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    WriterLock() = default;
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;
    ~WriterLock();

    enum class Result {
        Held,          // this writer holds the lock
        NothingToLock, // the folder takes no new file (read-only, missing): no writer can save
                       // there, and a save says so itself
        Busy,          // another writer kept it all the wait
        Failed,        // the lock file could not be used: error() tells why
    };
    // Whether a writer goes on after result: in its turn, or where nobody can write.
    static bool inTurn(Result result) { return result == Result::Held || result == Result::NothingToLock; }

    // Takes the lock of path, waiting up to wait while another writer holds it.
    [[nodiscard]] Result lock(const std::string& path, std::chrono::milliseconds wait = kDefaultWait);
    // Lets go (the lock file is removed first); nothing when not held.
    void unlock();
    bool held() const { return fd_ >= 0; }
    // The system's error number of the last lock() that gave up (EWOULDBLOCK when Busy).
    int error() const { return error_; }

    // The lock file of path: beside the file that a link names, so that every name of one file
    // shares one lock.
    static std::string lockFileOf(const std::string& path);

private:
    int fd_ = -1;
    std::string lockFile_;
    int error_ = 0;
};

// replaceFileContent in the writer's turn: with the writer lock of path held. A false result
// leaves errno at the reason (EWOULDBLOCK: another writer kept the lock).
bool replaceFileContentInTurn(const std::string& path, std::string_view bytes);

} // namespace goalvane
