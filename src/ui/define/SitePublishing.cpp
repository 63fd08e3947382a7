#include "ui/define/SitePublishing.h"

#include <ctime>

#include "base/SettingsFile.h"
#include "league/DataOps.h"
#include "publish/PublishSite.h"
#include "store/Clock.h"
#include "ui/platform/FileNameText.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace goalvane {
namespace {

constexpr char kSection[] = "PublishFolders";

// The settings key of the data file's folder: its absolute path. A path the settings file cannot
// hold as a key (with "=") has none: the folder is asked for each time.
std::string folderKey(const DataOps& db) {
    const std::string path = QFileInfo(fileNameText(db.dataFilePath())).absoluteFilePath().toStdString();
    return path.find_first_of("=\r\n") == std::string::npos ? path : std::string();
}

// "1 file", "22 files".
QString files(std::size_t count) {
    return QStringLiteral("%1 file%2").arg(count).arg(count == 1 ? QString() : QStringLiteral("s"));
}

// Another league's or data file's site in the folder: whether to replace it.
bool replaceOtherSite(QWidget* owner, const QString& folder, const std::string& otherOwner) {
    return QMessageBox::question(owner, QStringLiteral("Publish"),
                                 QStringLiteral("%1 holds the site of %2.\n\nReplace it with this league's site?")
                                     .arg(QDir::toNativeSeparators(folder), QString::fromStdString(otherOwner)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// The folder chosen in the system's folder dialog; empty when cancelled.
QString chooseFolder(QWidget* owner, const QString& current) {
    QFileDialog dialog(owner, QStringLiteral("Publish To Folder"), current.isEmpty() ? QDir::currentPath() : current);
    dialog.setObjectName(QStringLiteral("PublishFolderChooser"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void publishLeagueSite(QWidget* owner, DataOps& db, SettingsFile& settings) {
    const std::string key = folderKey(db);
    QString folder = key.empty() ? QString() : fileNameText(settings.readString(kSection, key, ""));
    bool ask = folder.isEmpty();
    for (;;) {
        if (ask) {
            folder = chooseFolder(owner, folder);
            if (folder.isEmpty()) return;
            if (!key.empty()) settings.writeString(kSection, key, fileNameBytes(folder));
        }
        const auto publish = [&](bool replaceOther) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const SiteWriteResult written =
                publishSite(db, fileNameBytes(folder), wallClockNow(), replaceOther);
            QApplication::restoreOverrideCursor();
            return written;
        };
        SiteWriteResult result = publish(false);
        if (!result.otherOwner.empty() && replaceOtherSite(owner, folder, result.otherOwner)) result = publish(true);
        QMessageBox box(result.ok ? QMessageBox::Information : QMessageBox::Warning, QStringLiteral("Publish"),
                        result.ok ? QStringLiteral("The league's site is in %1: %2 written, %3 unchanged, %4 removed.")
                                        .arg(QDir::toNativeSeparators(folder), files(result.written))
                                        .arg(result.unchanged)
                                        .arg(result.removed)
                                  : QStringLiteral("The league's site could not be published: %1.")
                                        .arg(QString::fromStdString(result.error)),
                        QMessageBox::Ok, owner);
        QPushButton* other = box.addButton(QStringLiteral("Other Folder..."), QMessageBox::ActionRole);
        other->setObjectName(QStringLiteral("PublishOtherFolder"));
        box.exec();
        if (box.clickedButton() != other) return;
        ask = true;
    }
}

} // namespace goalvane
