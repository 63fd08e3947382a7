/*
 * Tells whether a file looks like a data file by comparing two byte runs within its first 36
 * bytes.
 */
#include "store/DataFileSignature.h"

#include <cstring>
#include <fstream>

namespace goalvane {

bool startsLikeDataFile(const std::string& path) {
    static constexpr unsigned char kHeadStart[] = {0x02, 0x00, 0x01, 0x00};
    static constexpr unsigned char kDirectoryStart[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x18, 0x00, 0x00, 0x00};
    char head[36];
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened or is shorter than 36 bytes fails here; the second comparison
    // ends exactly at the buffer's end.
    if (!in.read(head, sizeof head)) return false;
    return std::memcmp(head, kHeadStart, sizeof kHeadStart) == 0 &&
           std::memcmp(head + 28, kDirectoryStart, sizeof kDirectoryStart) == 0;
}

} // namespace goalvane
