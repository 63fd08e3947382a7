/*
 * Starts xdg-open on a file as a child process and learns the outcome from two signals. A failed
 * start is handled in errorOccurred and a run that ended in finished, so the fallback runs at most
 * once. Either handler also disposes of the process object.
 */
#include "ui/platform/DesktopOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace goalvane {

void openWithDesktop(const QString& path, std::function<void()> fallback) {
    // The application owns the process, so it outlives the window that asked for it.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    // An absolute path also keeps a file name that begins with a dash from being read as an
    // option.
    opener->setArguments({QFileInfo(path).absoluteFilePath()});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, fallback](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return; // a crash is reported by finished too
                         opener->deleteLater();
                         fallback();
                     });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, fallback](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0) fallback();
                     });
    // Started after both connections, since a failed start may be reported during this call.
    opener->start();
}

} // namespace goalvane
