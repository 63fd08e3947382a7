#include "exchange/OutputFile.h"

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
    if (mode == Mode::Replace) return replacement_.emplace().open(path);
    appended_ = std::fopen(path.c_str(), "ab");
    return appended_ != nullptr;
}

bool OutputFile::write(std::string_view bytes) {
    if (replacement_) return replacement_->write(bytes);
    if (!appended_) return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), appended_) != bytes.size())
        failed_ = true;
    return !failed_;
}

bool OutputFile::commit() {
    if (replacement_) return replacement_->commit();
    if (!appended_) return false;
    bool ok = !failed_ && std::fflush(appended_) == 0;
    ok = std::fclose(appended_) == 0 && ok;
    appended_ = nullptr;
    return ok;
}

} // namespace goalvane
