#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace goalvane {

// The new content of a file, put in place whole or not at all. It is written to a new file beside
// the target, created exclusively, and renamed over the target on commit once it is on disk, so a
// failure at any step leaves the old file whole and nothing beside it. The replacement behaves as
// writing the file in place would: a link is followed to the file it names (the link stays), an
// existing file that may not be written is refused, and the new file keeps the old one's
// permissions. A name that is neither a regular file nor missing (a device, a pipe) is written
// directly.
class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Content not committed is thrown away.
    ~AtomicFile();

    // Starts the new content of path (giving up any earlier one not committed); false when it
    // cannot be written, for example in a missing folder or over a folder.
    bool open(const std::string& path);
    // The stream the content goes to, for writers that take one; nullptr when not open.
    std::FILE* stream() const;
    bool write(std::string_view bytes);
    // Puts the content on disk and in place; false if any step failed, an earlier write included.
    bool commit();

private:
    void discard();

    std::FILE* file_ = nullptr;
    std::string target_;
    std::string temp_; // the new file beside target_; empty when writing a device or pipe directly
    bool failed_ = false;
};

// Writes bytes as the whole new content of path through an AtomicFile.
bool replaceFileContent(const std::string& path, std::string_view bytes);

} // namespace goalvane
