#include "base/PathPieces.h"

#include <algorithm>

namespace goalvane {
namespace {

struct Pieces {
    std::string_view drive, directory, baseName, extension;
};

Pieces split(std::string_view path) {
    Pieces p;
    const bool hasDrive = path.size() >= 2 && path[1] == ':' &&
                          ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    if (hasDrive) p.drive = path.substr(0, 2), path.remove_prefix(2);
    const size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos)
        p.directory = path.substr(0, slash + 1), path.remove_prefix(slash + 1);
    const size_t dot = path.rfind('.');
    p.baseName = path.substr(0, dot);
    if (dot != std::string_view::npos) p.extension = path.substr(dot);
    return p;
}

} // namespace

std::string driveOf(std::string_view path) {
    return std::string(split(path).drive);
}
std::string directoryOf(std::string_view path) {
    return std::string(split(path).directory);
}
std::string baseNameOf(std::string_view path) {
    return std::string(split(path).baseName);
}
std::string extensionOf(std::string_view path) {
    return std::string(split(path).extension);
}

std::string hostPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string replaceExtension(std::string_view path, std::string_view extension) {
    const Pieces p = split(path);
    std::string out = std::string(p.drive).append(p.directory).append(p.baseName);
    if (!extension.empty() && extension.front() != '.') out += '.';
    return out.append(extension);
}

} // namespace goalvane
