#include "app/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace goalvane {
namespace {

// A new file beside target, created exclusively under a name nobody else holds; -1 if none could be.
int createBeside(const std::string& target, std::string& temp) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = target + ".tmp" + std::to_string(random() % 1000000);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    temp.clear();
    return -1;
}

// Makes a rename in the folder of path durable; the file itself is complete either way.
void syncFolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicFile::~AtomicFile() {
    discard();
}

void AtomicFile::discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool AtomicFile::open(const std::string& path) {
    discard();
    failed_ = false;
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        file_ = std::fopen(path.c_str(), "wb");
        return file_ != nullptr;
    }
    target_ = path;
    if (exists) {
        std::error_code error;
        const std::filesystem::path resolved = std::filesystem::canonical(path, error);
        if (error || ::access(path.c_str(), W_OK) != 0) return false;
        target_ = resolved.string();
    }
    const int fd = createBeside(target_, temp_);
    if (fd < 0) return false;
    if (exists) ::fchmod(fd, old.st_mode & 07777);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        discard();
        return false;
    }
    return true;
}

std::FILE* AtomicFile::stream() const {
    return file_;
}

bool AtomicFile::write(std::string_view bytes) {
    if (!file_) return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
    return !failed_;
}

bool AtomicFile::commit() {
    if (!file_) return false;
    bool ok = !failed_ && !std::ferror(file_) && std::fflush(file_) == 0;
    if (!temp_.empty()) ok = ok && ::fsync(::fileno(file_)) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (!temp_.empty() && ok) {
        ok = std::rename(temp_.c_str(), target_.c_str()) == 0;
        if (ok) {
            temp_.clear();
            syncFolderOf(target_);
        }
    }
    discard();
    return ok;
}

bool replaceFileContent(const std::string& path, std::string_view bytes) {
    AtomicFile file;
    return file.open(path) && file.write(bytes) && file.commit();
}

} // namespace goalvane
