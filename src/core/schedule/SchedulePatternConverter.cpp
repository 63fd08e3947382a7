#include "schedule/SchedulePatternConverter.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace goalvane {

namespace {

constexpr std::size_t kLabelSize = 6;
// Longest piece read as one line; the rest of a longer line is read as a line of its own.
constexpr std::size_t kMaxLineSize = 254;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The source as a text-mode reader sees it: CR LF read as one line end.
std::string textModeContents(std::ifstream& file) {
    std::ostringstream raw;
    raw << file.rdbuf();
    std::string text;
    const std::string bytes = raw.str();
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += bytes[i];
    }
    return text;
}

// The destination being written. A regular file (or a new one) is written as a new file beside it,
// created exclusively and renamed over it only when complete, so a failure, or a destination that
// is also the source, never leaves it half written. Anything else (a device, a pipe) is written
// directly.
class Destination {
public:
    ~Destination() {
        if (file_) std::fclose(file_);
        if (!temp_.empty()) ::unlink(temp_.c_str());
    }

    bool open(const std::string& name) {
        struct stat info {};
        if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
            file_ = std::fopen(name.c_str(), "wb");
            return file_ != nullptr;
        }
        target_ = name;
        if (::stat(name.c_str(), &info) == 0) {
            // Refused where writing it in place would be refused; a link is followed to its file.
            char resolved[PATH_MAX];
            if (::access(name.c_str(), W_OK) != 0 || !::realpath(name.c_str(), resolved)) return false;
            target_ = resolved;
        }
        const int fd = createBeside(target_);
        if (fd < 0) return false;
        if (::stat(target_.c_str(), &info) == 0) ::fchmod(fd, info.st_mode & 07777);
        file_ = ::fdopen(fd, "wb");
        if (!file_) ::close(fd);
        return file_ != nullptr;
    }

    void write(const std::string& bytes) {
        if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
            failed_ = true;
    }

    // Puts the content on disk and in place; false if any step failed.
    bool finish() {
        bool ok = !failed_ && std::fflush(file_) == 0;
        if (!temp_.empty()) ok = ::fsync(::fileno(file_)) == 0 && ok;
        ok = std::fclose(file_) == 0 && ok;
        file_ = nullptr;
        if (ok && !temp_.empty() && std::rename(temp_.c_str(), target_.c_str()) == 0) temp_.clear();
        return ok && temp_.empty();
    }

private:
    int createBeside(const std::string& path) {
        std::random_device seed;
        std::mt19937 random(seed());
        for (int attempt = 0; attempt < 100; ++attempt) {
            temp_ = path + ".tmp" + std::to_string(random() % 1000000);
            const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) return fd;
            if (errno != EEXIST) break;
        }
        temp_.clear();
        return -1;
    }

    std::FILE* file_ = nullptr;
    std::string target_;
    std::string temp_;
    bool failed_ = false;
};

} // namespace

std::string convertPatternLine(std::string_view line) {
    std::string text(line);
    for (char& c : text)
        if (c == ',') c = '0';
    while (!text.empty() && !isDigit(text.back())) text.pop_back();
    return text.size() > kLabelSize ? text.substr(kLabelSize) : std::string();
}

PatternConversion convertSchedulePattern(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) return {1, "\nUse:   SCHED  <source>  <dest>\n"};
    const std::string& sourceName = arguments[0];
    const std::string& destName = arguments[1];

    std::error_code error;
    std::ifstream source(sourceName, std::ios::binary);
    if (!source || std::filesystem::is_directory(sourceName, error))
        return {2, "\nUnable to open:  " + sourceName + "\n"};
    // The source is read whole before the destination is touched: it may be the same file.
    const std::string text = textModeContents(source);
    source.close();
    Destination dest;
    if (!dest.open(destName)) return {3, "\nUnable to open:  " + destName + "\n"};

    PatternConversion result{0, "\nConverting " + sourceName + " to " + destName + "\n"};
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        if (end - start > kMaxLineSize) end = start + kMaxLineSize;
        dest.write(convertPatternLine(std::string_view(text).substr(start, end - start)));
        start = end;
    }
    // A destination that could not be written whole is not reported as converted.
    if (!dest.finish()) {
        result.code = 3;
        result.messages += "\nUnable to write:  " + destName + "\n";
        return result;
    }
    result.messages += "\nFinished!\n";
    return result;
}

} // namespace goalvane
