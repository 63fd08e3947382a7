#include "ui/app/Program.h"

#include "base/ProgramDataDirectory.h"
#include "base/SettingsFile.h"
#include "league/DataOps.h"
#include "paint/ProgramLocale.h"
#include "ui/app/CommandLine.h"
#include "ui/app/FirstDataFile.h"
#include "ui/app/ImportDataFileQuestion.h"
#include "ui/app/ProgramHelp.h"
#include "ui/main/Edition.h"
#include "ui/main/MainDlg.h"
#include "ui/main/ProgramIcon.h"
#include "ui/platform/FileNameText.h"
#include "ui/platform/ProductName.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>
#include <optional>
#include <string>

namespace goalvane {

int runProgram(int argc, char** argv, const Edition& edition) {
    // Answered before any window system is needed, so it also works where there is none.
    if (argc > 1) {
        if (const std::optional<std::string> text = programInformation(edition, argv[1])) {
            std::fputs(text->c_str(), stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    useProgramLocale();
    QApplication::setApplicationName(productName());
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("goalvane"));

    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/goalvane");
    SettingsFile settings(
        fileNameBytes(QDir(folder).filePath(QString::fromLatin1(edition.settingsFileName))));
    settings.writeString("Files", "HomeDir", runningProgramDataDirectory());
    settings.writeString("Version", "VersionNo", versionNumber(edition));
    rememberFirstDataFile(
        settings, fileNameBytes(QDir::currentPath()),
        fileNameBytes(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                      QStringLiteral("/goalvane")));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) applyCommandLine(settings, fileNameBytes(arguments[1]), askImportDataFile);

    DataOps db(&settings);
    MainDlg mainDlg(db, settings, edition);
    mainDlg.start();
    mainDlg.show();
    return app.exec();
}

} // namespace goalvane
