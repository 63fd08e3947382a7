#pragma once

#include <QString>

#include <string>

namespace goalvane {

// File names are kept as the settings and data files hold them: bytes, "\" or "/" between
// directories. On this system the bytes are the file system's: these turn them into the text
// Qt's file classes and dialogs take, and back.
QString fileNameText(const std::string& name);
std::string fileNameBytes(const QString& name);

} // namespace goalvane
