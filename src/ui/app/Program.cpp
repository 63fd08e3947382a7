#include "ui/app/Program.h"

#include "app/SettingsFile.h"
#include "league/DataOps.h"
#include "ui/app/CommandLine.h"
#include "ui/app/Edition.h"
#include "ui/app/ProgramIcon.h"
#include "ui/main/MainDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace goalvane {

int runProgram(int argc, char** argv, const Edition& edition) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Goalvane"));
    QApplication::setWindowIcon(programIcon());

    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/goalvane");
    SettingsFile settings(
        QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(edition.settingsFileName)))
            .toStdString());
    settings.writeString("Files", "HomeDir",
                         QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/");
    settings.writeString("Version", "VersionNo", versionNumber(edition));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) applyCommandLine(settings, QFile::encodeName(arguments[1]).toStdString());

    DataOps db(&settings);
    MainDlg mainDlg(db, settings, edition);
    mainDlg.start();
    mainDlg.show();
    return app.exec();
}

} // namespace goalvane
