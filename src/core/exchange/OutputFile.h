#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace goalvane {

// A file being written by an export or a report. Replacing writes a new file beside the target,
// created exclusively, and renames it over the target on commit, so a failure leaves the old file
// whole. Appending adds to the end of the file (creating it when missing).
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

private:
    void discard();

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string temp_; // replacing: the new file beside path_
    bool failed_ = false;
};

// Writes bytes as the whole new content of path, atomically.
bool replaceFileContent(const std::string& path, std::string_view bytes);

} // namespace goalvane
