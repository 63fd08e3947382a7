/*
 * Sends bytes either to an AtomicFile or to a stdio stream opened for appending; whether
 * replacement_ is set decides the path in write, commit and error. open drops what was in use
 * before, so one object can serve several files in turn.
 */
#include "exchange/OutputFile.h"

#include <cerrno>

namespace goalvane {

OutputFile::~OutputFile() {
    closeAppended();
}

void OutputFile::closeAppended() {
    if (appended_) std::fclose(appended_);
    appended_ = nullptr;
}

bool OutputFile::open(const std::string& path, Mode mode) {
    closeAppended();
    replacement_.reset();
    failed_ = false;
    error_ = 0;
    if (mode == Mode::Replace) return replacement_.emplace().open(path);
    appended_ = std::fopen(path.c_str(), "ab");
    if (!appended_) error_ = errno;
    return appended_ != nullptr;
}

bool OutputFile::write(std::string_view bytes) {
    if (replacement_) return replacement_->write(bytes);
    if (!appended_) return false;
    // After one failure later writes are skipped, so error_ keeps the first cause.
    if (!failed_ && !bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), appended_) != bytes.size()) {
        failed_ = true;
        error_ = errno;
    }
    return !failed_;
}

bool OutputFile::commit() {
    if (replacement_) return replacement_->commit();
    if (!appended_) return false;
    bool ok = !failed_ && std::fflush(appended_) == 0;
    if (!ok && error_ == 0) error_ = errno;
    // The stream is closed even after a failure, and closing can itself report a late write error.
    if (std::fclose(appended_) != 0) {
        if (ok) error_ = errno;
        ok = false;
    }
    appended_ = nullptr;
    return ok;
}

int OutputFile::error() const {
    return replacement_ ? replacement_->error() : error_;
}

} // namespace goalvane
