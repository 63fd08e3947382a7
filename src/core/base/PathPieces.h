#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// Path encoding. Every core function that takes a path takes it in the platform's encoding (bytes,
// UTF-8 in practice), as the file dialogs, the settings file and the command line give it. Names
// stored as cp1252 text become paths through cp1252ToUtf8 (app/Cp1252.h) where they are opened: a
// CopySettingsRecord's file name (kept in the data file) and an exchange file's FILE(name). The
// other way, a path written into cp1252 text (a header template's %FileName%) goes through
// utf8ToCp1252. The settings file keeps the names of the data, exchange, header and perm files as
// the paths they are, so they are used as they stand.

// The pieces of a path, split as Windows splits one: a drive letter with its colon ("C:"), the
// directory with its trailing separator ("\DATA\"), the base name ("SOCCER") and the extension
// with its dot (".STK"). Both "\" and "/" separate directories, so names written on Windows split
// the same way here.
std::string driveOf(std::string_view path);
std::string directoryOf(std::string_view path);
std::string baseNameOf(std::string_view path);
std::string extensionOf(std::string_view path);

// The path as this system takes it: names written by the Windows program use "\" (".\soccer.stk"),
// which becomes "/".
std::string hostPath(std::string path);

// The path with its extension replaced ("." is added when extension lacks it; "" removes it).
std::string replaceExtension(std::string_view path, std::string_view extension);

} // namespace goalvane
