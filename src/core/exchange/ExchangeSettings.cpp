#include "exchange/ExchangeSettings.h"

#include <cstdio>

#include "base/SettingsFile.h"
#include "store/DateClass.h"

namespace goalvane {

char readSeparator(SettingsFile& settings) {
    const std::string text = settings.readString("Export", "Separator", ":");
    // The test for empty text keeps a NUL character from becoming the separator. A longer value is
    // cut to its first character, so ";," is read as ";" and stored back as ";".
    const char separator = text.empty() ? ':' : text[0];
    settings.writeString("Export", "Separator", std::string(1, separator));
    return separator;
}

ExportParameters readExportParameters(const SettingsFile& settings, PackedDate fixtureDate) {
    ExportParameters parameters;
    parameters.start = settings.readInt("Export", "StartDate", 0);
    parameters.end = settings.readInt("Export", "EndDate", 0);
    // The month and day are padded to two digits, so 7 March 2024 gives "20240307.LGX".
    char name[32];
    std::snprintf(name, sizeof name, "%04d%02d%02d.LGX", DateClass::year(fixtureDate),
                  DateClass::month(fixtureDate), DateClass::day(fixtureDate));
    parameters.exportFile = name;
    parameters.headerFile = settings.readString("Export", "HeaderFile", "");
    parameters.flags = static_cast<std::uint16_t>(settings.readInt("Export", "Flags", 0));
    return parameters;
}

void writeExportParameters(SettingsFile& settings, const ExportParameters& parameters) {
    settings.writeString("Export", "ExportFile", parameters.exportFile);
    settings.writeString("Export", "HeaderFile", parameters.headerFile);
    settings.writeInt("Export", "Flags", parameters.flags);
    settings.writeInt("Export", "StartDate", parameters.start);
    settings.writeInt("Export", "EndDate", parameters.end);
}

std::string readUserName(const SettingsFile& settings) {
    return settings.readString("Export", "UserName", "");
}

ImportStart readImportStart(const SettingsFile& settings) {
    ImportStart start;
    ImportParameters& parameters = start.parameters;
    parameters.fileName = settings.readString("Files", "AutoImportFile", "");
    // The flags stay 0 here, so ImportFromClipboard is unset and the named file is what gets read.
    // The start stays 0, which together with the last date spans the whole range without
    // ImportAllDates.
    if (!parameters.fileName.empty()) {
        start.automatic = true;
        parameters.end = kLastImportDate;
        return start;
    }
    parameters.start = settings.readInt("Import", "StartDate", 0);
    parameters.end = settings.readInt("Import", "EndDate", 0);
    parameters.fileName = settings.readString("Import", "ImportFile", "*.LGX");
    parameters.flags = static_cast<std::uint16_t>(settings.readInt("Import", "Flags", 0));
    return start;
}

void writeImportParameters(SettingsFile& settings, const ImportParameters& parameters) {
    // A clipboard import leaves both file name keys as they are, so the name of the last real file
    // is still offered afterwards.
    if (!(parameters.flags & ImportFromClipboard)) {
        settings.writeString("Files", "LastImportFile", parameters.fileName);
        settings.writeString("Import", "ImportFile", parameters.fileName);
    }
    settings.writeInt("Import", "Flags", parameters.flags);
    settings.writeInt("Import", "StartDate", parameters.start);
    settings.writeInt("Import", "EndDate", parameters.end);
    settings.writeString("Files", "AutoImportFile", "");
}

} // namespace goalvane
