#pragma once

class QWidget;

namespace goalvane {

class DataOps;
class SettingsFile;

// "Publish...": writes the current league's web site into the data file's own publish folder
// ([PublishFolders] under the data file's absolute path), asking for one the first time (and
// whenever the user asks for another) and remembering it; a folder that holds the site of another
// league or data file is replaced only when the user says so. Then says what was written, or why
// nothing was.
void publishLeagueSite(QWidget* owner, DataOps& db, SettingsFile& settings);

} // namespace goalvane
