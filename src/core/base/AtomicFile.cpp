#include "base/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace goalvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTempMark = ".tmp";
constexpr int kTempDigits = 6;

std::string folderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

std::string tempName(const std::string& target) {
    static std::mt19937 random{std::random_device{}()};
    return target + kTempMark + std::to_string(random() % 1000000);
}

// A new file beside target, created exclusively under a name nobody else holds; -1 if none could be.
int createBeside(const std::string& target, std::string& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = tempName(target);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    temp.clear();
    return -1;
}

// Gives the unnamed file fd a name beside target that nobody else holds.
bool nameBeside(int fd, const std::string& target, std::string& temp) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = tempName(target);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        // Without /proc, the same link through the descriptor itself (it needs more privilege).
        if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno != EEXIST) break;
    }
    temp.clear();
    return false;
}

// Makes a rename in the folder of path durable; the file itself is complete either way.
void syncFolderOf(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

void removeReplacementLeftovers(const std::string& target) {
    const std::string prefix = fs::path(target).filename().string() + kTempMark;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folderOf(target), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.size() > prefix.size() + kTempDigits ||
            name.compare(0, prefix.size(), prefix) != 0)
            continue;
        if (name.find_first_not_of("0123456789", prefix.size()) != std::string::npos) continue;
        if (entry.is_regular_file(error) && !entry.is_symlink(error)) ::unlink(entry.path().c_str());
    }
}

AtomicFile::~AtomicFile() {
    discard();
}

// Notes the reason of the first failure; false, for returning.
bool AtomicFile::fail() {
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
    failed_ = true;
    return false;
}

void AtomicFile::discard() {
    const int saved = errno; // the reason of a failure outlives the clean-up
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    beside_ = false;
    errno = saved;
}

bool AtomicFile::open(const std::string& path) {
    discard();
    failed_ = false;
    error_ = 0;
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        file_ = std::fopen(path.c_str(), "wb");
        return file_ != nullptr || fail();
    }
    target_ = path;
    if (exists) {
        std::error_code error;
        const fs::path resolved = fs::canonical(path, error);
        if (error) {
            errno = error.value();
            return fail();
        }
        if (::access(path.c_str(), W_OK) != 0) return fail();
        target_ = resolved.string();
    }
    int fd = ::open(folderOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        removeReplacementLeftovers(target_);
    } else if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
        fd = createBeside(target_, temp_); // a file system without unnamed files
    }
    if (fd < 0) return fail();
    beside_ = true;
    if (exists) ::fchmod(fd, old.st_mode & 07777);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        fail();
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
    if (!failed_ && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) fail();
    return !failed_;
}

bool AtomicFile::commit() {
    if (!file_) return false;
    // A writer that failed on the stream itself left its reason in errno.
    if (!failed_ && std::ferror(file_)) fail();
    bool ok = !failed_ && (std::fflush(file_) == 0 || fail());
    if (beside_) {
        ok = ok && (::fsync(::fileno(file_)) == 0 || fail());
        ok = ok && (!temp_.empty() || nameBeside(::fileno(file_), target_, temp_) || fail());
    }
    ok = (std::fclose(file_) == 0 || fail()) && ok;
    file_ = nullptr;
    if (beside_ && ok) {
        ok = std::rename(temp_.c_str(), target_.c_str()) == 0 || fail();
        if (ok) {
            temp_.clear();
            syncFolderOf(target_);
        }
    }
    discard();
    if (!ok) errno = error_;
    return ok;
}

bool replaceFileContent(const std::string& path, std::string_view bytes) {
    AtomicFile file;
    if (file.open(path) && file.write(bytes) && file.commit()) return true;
    errno = file.error() != 0 ? file.error() : errno;
    return false;
}

std::string systemReason(int error) {
    return std::strerror(error);
}

} // namespace goalvane
