#pragma once

// The settings-file keys of the export and the import, for the program's dialogs (the
// command-line tool takes flags instead).

#include <string>

#include "exchange/ExportFlow.h"
#include "exchange/ImportFlow.h"

namespace goalvane {

class SettingsFile;

// [Export] Separator: its first character, ":" when missing or empty; written back so the key
// exists.
char readSeparator(SettingsFile& settings);

// [Export] StartDate, EndDate, HeaderFile and Flags; the export file is "YYYYMMDD.LGX" of the
// fixture date, in the current directory.
ExportParameters readExportParameters(const SettingsFile& settings, PackedDate fixtureDate);
// [Export] ExportFile, HeaderFile, Flags, StartDate and EndDate.
void writeExportParameters(SettingsFile& settings, const ExportParameters& parameters);

// [Export] UserName, the "%UserName%" of header templates; empty by default.
std::string readUserName(const SettingsFile& settings);

struct ImportStart {
    ImportParameters parameters;
    // An exchange file named on the command line ([Files] AutoImportFile): imported without the
    // import dialog, all dates, flags 0.
    bool automatic = false;
};
// [Files] AutoImportFile, else [Import] StartDate, EndDate, ImportFile (default "*.LGX") and Flags.
ImportStart readImportStart(const SettingsFile& settings);
// [Files] LastImportFile and [Import] ImportFile (unless importing the clipboard), [Import] Flags,
// StartDate and EndDate; clears [Files] AutoImportFile.
void writeImportParameters(SettingsFile& settings, const ImportParameters& parameters);

} // namespace goalvane
