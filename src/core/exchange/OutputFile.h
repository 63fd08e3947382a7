#pragma once

#include "base/AtomicFile.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace goalvane {

// A file being written by an export or a report. Replacing goes through an AtomicFile, so a
// failure leaves the old file whole. Appending adds to the end of the file (creating it when
// missing).
class OutputFile {
public:
    enum class Mode { Replace, Append };

    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // An uncommitted replacement is thrown away.
    ~OutputFile();

    bool open(const std::string& path, Mode mode);
    bool write(std::string_view bytes);
    // Puts everything written on disk (and in place, when replacing); false if any step failed.
    bool commit();
    // The system's error number of the first step that failed (0 when none did).
    int error() const;

private:
    void closeAppended();

    std::optional<AtomicFile> replacement_; // replacing
    std::FILE* appended_ = nullptr;         // appending
    bool failed_ = false;                   // appending: a write failed
    int error_ = 0;                         // appending: errno of the first failure
};

} // namespace goalvane
