#pragma once

class QWidget;

namespace goalvane {

class SettingsFile;

// The main window's place and size, kept in the settings file's [Window] section (Left, Top,
// Width, Height) as the program ends and taken back as it starts.
void rememberPlace(const QWidget* window, SettingsFile& settings);
// Puts window where it was last, no smaller than its layout's first size and kept on the screen
// it was on; false (and window untouched) when no place is kept or that screen is gone.
bool takeRememberedPlace(QWidget* window, const SettingsFile& settings);

} // namespace goalvane
