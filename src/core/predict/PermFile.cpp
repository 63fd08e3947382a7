#include "predict/PermFile.h"

#include "base/WriterLock.h"
#include "league/DataOps.h"

#include <cstdio>
#include <cstring>

namespace goalvane {

std::optional<PermSet> parsePermFile(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kPermFileSize) return std::nullopt;
    PermSet perms;
    std::memcpy(perms.data(), bytes.data(), kPermFileSize);
    return perms;
}

std::optional<PermSet> readPermFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::array<std::uint8_t, kPermFileSize> bytes;
    // A short read simply yields a smaller n, which parsePermFile refuses; a longer file is read
    // only up to the buffer's size.
    const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return parsePermFile(std::span(bytes.data(), n));
}

bool writePermFile(const std::string& path, const PermSet& perms) {
    return replaceFileContentInTurn(path,
                              std::string_view(reinterpret_cast<const char*>(perms.data()), kPermFileSize));
}

bool savePermFile(DataOps& db, const std::string& path) {
    PermSet perms;
    // All perms are collected before the file is touched, so one failed read leaves the old file
    // alone.
    for (int k = 0; k < kPermCount; ++k)
        if (!db.getPerm(k, perms[k])) return false;
    return writePermFile(path, perms);
}

bool loadPermFile(DataOps& db, const std::string& path) {
    const std::optional<PermSet> perms = readPermFile(path);
    if (!perms) return false;
    for (int k = 0; k < kPermCount; ++k) db.putPerm(k, (*perms)[k]);
    return true;
}

} // namespace goalvane
