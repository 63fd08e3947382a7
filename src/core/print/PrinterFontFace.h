#pragma once

#include <string>

namespace goalvane {

class SettingsFile;

// The face printed texts use: the settings file's [Printer] Font, "Arial" when missing, written
// back so that the key shows in the file for the user to change.
std::string printerFontFace(SettingsFile& settings);

} // namespace goalvane
