#pragma once

#include <cstdint>
#include <string>

namespace goalvane {

// Which file a name stands for, and in which state: another program's save replaces the file
// (a new inode) or rewrites it (another size or modification time), so a difference in any of
// these says the file is not the one read or written last.
struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileIdentity&) const = default;

    // The identity of the file path names now (a link is followed); exists false when there is none.
    static FileIdentity of(const std::string& path);
};

} // namespace goalvane
