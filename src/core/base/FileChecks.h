#pragma once

#include <string>

namespace goalvane {

// Whether path names a regular file (links followed). A folder, a FIFO or a device is none: a
// reader would fail on the first, wait on the second for a writer and read the third for ever.
bool isRegularFile(const std::string& path);

// Whether path names something that exists and is no regular file (a missing file is none).
bool isOtherThanRegularFile(const std::string& path);

// Whether both paths name one existing file (through links and other spellings of the path).
bool isSameFile(const std::string& a, const std::string& b);

} // namespace goalvane
