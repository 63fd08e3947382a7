#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace goalvane {

// The new content of a file, put in place whole or not at all. It is written to a file with no
// name in the target's folder (a named one beside the target, created exclusively, where the file
// system has no unnamed files), which is given a name and renamed over the target on commit once
// it is on disk. So a failure at any step, or a kill, leaves the old file whole and nothing beside
// it; the leftovers of a save killed in its last instant (or by an older build, which wrote to a
// named file all along) are removed by the next replacement of the same file. The replacement
// behaves as writing the file in place would: a link is followed to the file it names (the link
// stays), an existing file that may not be written is refused, and the new file keeps the old
// one's permissions. A name that is neither a regular file nor missing (a device, a pipe) is
// written directly.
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
    // The system's error number of the first step that failed (0 when none did).
    int error() const { return error_; }

private:
    bool fail();
    void discard();

    std::FILE* file_ = nullptr;
    std::string target_;
    std::string temp_; // the named file beside target_, when there is one
    bool beside_ = false; // writing to a file beside target_ (named or not), not to the name itself
    bool failed_ = false;
    int error_ = 0;
};

// Writes bytes as the whole new content of path through an AtomicFile. A false result leaves
// errno at the reason.
bool replaceFileContent(const std::string& path, std::string_view bytes);

// Removes the named files beside path of earlier replacements that never reached their rename
// (a kill in the last instant); the next replacement of path does it too.
void removeReplacementLeftovers(const std::string& path);

// The system's words for an error number ("No space left on device").
std::string systemReason(int error);

} // namespace goalvane
