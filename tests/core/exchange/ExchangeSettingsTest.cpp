#include "exchange/ExchangeSettings.h"

#include <gtest/gtest.h>

#include "base/SettingsFile.h"
#include "support/TempDir.h"

namespace goalvane {
namespace {

TEST(ExchangeSettings, TheSeparatorIsTheKeysFirstCharacterAndIsWrittenBack) {
    test::TempDir dir;
    SettingsFile settings(dir.file("gvane32.ini"));
    EXPECT_EQ(readSeparator(settings), ':');
    // A missing key would give "?", so the colon shows that the read before stored its default.
    EXPECT_EQ(settings.readString("Export", "Separator", "?"), ":");
    settings.writeString("Export", "Separator", ";|");
    EXPECT_EQ(readSeparator(settings), ';');
    EXPECT_EQ(settings.readString("Export", "Separator", "?"), ";");
    settings.writeString("Export", "Separator", "");
    // An empty value falls back to the colon.
    EXPECT_EQ(readSeparator(settings), ':');
}

TEST(ExchangeSettings, ExportParametersRoundTripAndTheFileIsNamedAfterTheFixtureDate) {
    test::TempDir dir;
    SettingsFile settings(dir.file("gvane32.ini"));
    ExportParameters parameters = readExportParameters(settings, packDate(1997, 8, 16));
    EXPECT_EQ(parameters.exportFile, "19970816.LGX");
    EXPECT_EQ(parameters.start, 0);
    EXPECT_EQ(parameters.flags, 0);
    parameters.start = packDate(1997, 8, 1);
    parameters.end = packDate(1997, 8, 31);
    parameters.flags = ExportCalcValues | ExportUseHeader;
    parameters.headerFile = "my.hdr";
    writeExportParameters(settings, parameters);
    const ExportParameters back = readExportParameters(settings, packDate(1998, 1, 2));
    EXPECT_EQ(back.start, parameters.start);
    EXPECT_EQ(back.end, parameters.end);
    EXPECT_EQ(back.flags, parameters.flags);
    EXPECT_EQ(back.headerFile, "my.hdr");
    EXPECT_EQ(back.exportFile, "19980102.LGX");
    EXPECT_EQ(readUserName(settings), "");
}

TEST(ExchangeSettings, AnExchangeFileFromTheCommandLineIsImportedAutomaticallyOnce) {
    test::TempDir dir;
    SettingsFile settings(dir.file("gvane32.ini"));
    settings.writeInt("Import", "Flags", ImportForceStatus);
    ImportStart start = readImportStart(settings);
    EXPECT_FALSE(start.automatic);
    EXPECT_EQ(start.parameters.fileName, "*.LGX");
    EXPECT_EQ(start.parameters.flags, ImportForceStatus);

    settings.writeString("Files", "AutoImportFile", "/tmp/19970816.LGX");
    start = readImportStart(settings);
    EXPECT_TRUE(start.automatic);
    EXPECT_EQ(start.parameters.fileName, "/tmp/19970816.LGX");
    // The stored ImportForceStatus is passed over: an automatic import starts with no flags and
    // with the full range of dates.
    EXPECT_EQ(start.parameters.flags, 0);
    EXPECT_EQ(start.parameters.start, 0);
    EXPECT_EQ(start.parameters.end, kLastImportDate);

    // Writing the parameters empties AutoImportFile and keeps the name as LastImportFile, which is
    // why the next start is no longer automatic.
    writeImportParameters(settings, start.parameters);
    EXPECT_EQ(settings.readString("Files", "AutoImportFile", "?"), "");
    EXPECT_EQ(settings.readString("Files", "LastImportFile", ""), "/tmp/19970816.LGX");
    EXPECT_FALSE(readImportStart(settings).automatic);
}

} // namespace
} // namespace goalvane
