#include "exchange/OutputFile.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace goalvane {
namespace {

// A new file beside path, created exclusively under a name nobody else holds.
int createBeside(const std::string& path, std::string& temp) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + ".tmp" + std::to_string(random() % 1000000);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

OutputFile::~OutputFile() {
    discard();
}

void OutputFile::discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool OutputFile::open(const std::string& path, Mode mode) {
    discard();
    path_ = path;
    failed_ = false;
    if (mode == Mode::Append) {
        file_ = std::fopen(path.c_str(), "ab");
        return file_ != nullptr;
    }
    const int fd = createBeside(path, temp_);
    if (fd < 0) {
        temp_.clear();
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        discard();
        return false;
    }
    return true;
}

bool OutputFile::write(std::string_view bytes) {
    if (!file_) return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
    return !failed_;
}

bool OutputFile::commit() {
    if (!file_) return false;
    bool ok = !failed_ && std::fflush(file_) == 0;
    if (!temp_.empty()) ok = ok && ::fsync(::fileno(file_)) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    if (!temp_.empty()) {
        ok = ok && std::rename(temp_.c_str(), path_.c_str()) == 0;
        if (ok) temp_.clear();
    }
    discard();
    return ok;
}

bool replaceFileContent(const std::string& path, std::string_view bytes) {
    OutputFile file;
    return file.open(path, OutputFile::Mode::Replace) && file.write(bytes) && file.commit();
}

} // namespace goalvane
