#include "ui/define/SitePublishing.h"

#include <ctime>

#include "app/SettingsFile.h"
#include "publish/PublishSite.h"
#include "store/Clock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace goalvane {
namespace {

constexpr char kSection[] = "Files";
constexpr char kFolderKey[] = "PublishFolder";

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
    QString folder = QFile::decodeName(QByteArray::fromStdString(settings.readString(kSection, kFolderKey, "")));
    bool ask = folder.isEmpty();
    for (;;) {
        if (ask) {
            folder = chooseFolder(owner, folder);
            if (folder.isEmpty()) return;
            settings.writeString(kSection, kFolderKey, QFile::encodeName(folder).toStdString());
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const SiteWriteResult result = publishSite(db, QFile::encodeName(folder).toStdString(), wallClockNow());
        QApplication::restoreOverrideCursor();
        QMessageBox box(result.ok ? QMessageBox::Information : QMessageBox::Warning, QStringLiteral("Publish"),
                        result.ok ? QStringLiteral("The league's site is in %1: %2 files written, %3 unchanged, %4 "
                                                   "removed.")
                                        .arg(QDir::toNativeSeparators(folder))
                                        .arg(result.written)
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
