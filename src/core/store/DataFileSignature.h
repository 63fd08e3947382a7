#pragma once

#include <string>

namespace goalvane {

// Whether the file begins as every data file does: the file header's first word 0x00010002 and,
// after the 28-byte header, the directory's stack header (stack id -1, records of 24 bytes). The
// desktop knows data files by the same bytes. False when the file cannot be read.
bool startsLikeDataFile(const std::string& path);

} // namespace goalvane
