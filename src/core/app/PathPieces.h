#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// The pieces of a path, split as Windows splits one: a drive letter with its colon ("C:"), the
// directory with its trailing separator ("\DATA\"), the base name ("SOCCER") and the extension
// with its dot (".STK"). Both "\" and "/" separate directories, so names written on Windows split
// the same way here.
std::string driveOf(std::string_view path);
std::string directoryOf(std::string_view path);
std::string baseNameOf(std::string_view path);
std::string extensionOf(std::string_view path);

// The path with its extension replaced ("." is added when extension lacks it; "" removes it).
std::string replaceExtension(std::string_view path, std::string_view extension);

} // namespace goalvane
