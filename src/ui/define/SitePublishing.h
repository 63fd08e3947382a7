#pragma once

class QWidget;

namespace goalvane {

class DataOps;
class SettingsFile;

// "Publish...": writes the current league's web site into the folder [Files] "PublishFolder"
// names, asking for one the first time (and whenever the user asks for another) and remembering
// it; then says what was written, or why nothing was.
void publishLeagueSite(QWidget* owner, DataOps& db, SettingsFile& settings);

} // namespace goalvane
