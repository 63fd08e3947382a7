#include "ui/define/FileDlg.h"

#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QPushButton>

namespace goalvane {

FileDlg::FileDlg(QWidget* owner, const QString& fileName, const QString& filter, bool offerPublish)
    : CommandDialog(owner, CancelButton, QStringLiteral("File Dialog")), fileName_(fileName),
      filter_(filter) {
    setObjectName(QStringLiteral("FileDlg"));
    setWindowTitle(QStringLiteral("Load/Save Dialog"));
    const struct {
        int id;
        const char* text;
        int row, column;
    } buttons[] = {{SaveButton, "Save", 0, 0},
                   {LoadButton, "Load", 0, 1},
                   {HelpButton, "Help", 1, 0},
                   {CancelButton, "Cancel", 1, 1}};
    auto* layout = new QGridLayout(this);
    for (const auto& def : buttons)
        layout->addWidget(commandButton(this, def.id, QString::fromLatin1(def.text)), def.row, def.column);
    if (offerPublish) layout->addWidget(commandButton(this, PublishButton, QStringLiteral("Publish...")), 2, 0, 1, 2);
    setMinimumSize(dialogUnits(this, 146, 66));
}

void FileDlg::command(int id) {
    switch (id) {
    case SaveButton:
        done(chooseFile(true) ? SaveButton : CancelButton);
        break;
    case LoadButton:
        done(chooseFile(false) ? LoadButton : CancelButton);
        break;
    case PublishButton:
        done(PublishButton);
        break;
    case HelpButton:
        help();
        break;
    case CancelButton:
        cancel();
        break;
    default:
        break;
    }
}

bool FileDlg::chooseFile(bool save) {
    QFileDialog dialog(this, save ? QStringLiteral("Save As") : QStringLiteral("Open"), QDir::currentPath(),
                       filter_);
    dialog.setObjectName(QStringLiteral("FileDlgChooser"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Neither dialog insists that the file exists nor asks before overwriting: the callers ask.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(fileName_);
    // Leaving early keeps fileName_ as it was, so fileName still returns the proposed name.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    fileName_ = dialog.selectedFiles().constFirst();
    return true;
}

} // namespace goalvane
