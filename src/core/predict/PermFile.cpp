#include "predict/PermFile.h"

#include "league/DataOps.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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
    const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return parsePermFile(std::span(bytes.data(), n));
}

// Writes a new file beside the target and renames it over the target once it is on disk.
bool writePermFile(const std::string& path, const PermSet& perms) {
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(perms.data());
    std::size_t done = 0;
    while (done < kPermFileSize) {
        const ssize_t n = ::write(fd, bytes + done, kPermFileSize - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bool ok = done == kPermFileSize && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool savePermFile(DataOps& db, const std::string& path) {
    PermSet perms;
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
