#include "ui/exchange/ExchangeChoosers.h"

#include "league/DataOps.h"
#include "ui/main/CalendarDlg.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace goalvane {

std::optional<PackedDate> pickDate(DataOps& db, QWidget* owner, PackedDate date) {
    CalendarDlg calendar(db, owner);
    calendar.setDateColours([&db](PackedDate day) { return db.matchDayColour(day); });
    if (calendar.run(date) != 1) return std::nullopt;
    return calendar.selectedDate();
}

std::optional<std::string> chooseFile(QWidget* owner, const std::string& current, const QString& filter,
                                      bool save) {
    const QFileInfo currentFile(fileNameText(current));
    const QString folder =
        currentFile.absoluteDir().exists() ? currentFile.absolutePath() : QDir::currentPath();
    QFileDialog dialog(owner, save ? QStringLiteral("Save As") : QStringLiteral("Open"), folder, filter);
    dialog.setObjectName(QStringLiteral("ExchangeFileChooser"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A pattern such as "*.LGX" only says what to look for; it names no file.
    const QString name = currentFile.fileName();
    if (!name.isEmpty() && !name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?')))
        dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

QString fileNameText(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

} // namespace goalvane
