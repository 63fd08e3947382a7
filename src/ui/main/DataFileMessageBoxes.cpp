#include "ui/main/DataFileMessageBoxes.h"
#include "ui/platform/ProductName.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace goalvane {

namespace {

bool askYesNo(QWidget* owner, const QString& text) {
    return QMessageBox::question(owner, productName(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace

// No answer replaces the file unless the user chooses it: the default keeps both.
DataFileQuestions::ChangedFileAnswer DataFileMessageBoxes::changedFile(const QString& text, bool ending) {
    QMessageBox box(QMessageBox::Warning, productName(), text, QMessageBox::NoButton, owner_);
    box.setObjectName(QStringLiteral("ChangedFileQuestion"));
    box.setInformativeText(
        QStringLiteral("Reload: show the file as it is now; the changes of data made in this window "
                       "since the last save are lost.\n"
                       "Save As: keep both; this window's database is saved under another name, and "
                       "Goalvane goes on with that file.\n"
                       "Replace: save this window's database over the file; the other program's "
                       "changes are lost.%1")
            .arg(ending ? QStringLiteral("\nCancel: Goalvane stays open.")
                        : QStringLiteral("\nLater: nothing is saved now; you are asked again at the "
                                         "next save after a change.")));
    QPushButton* reload = box.addButton(QStringLiteral("Reload"), QMessageBox::DestructiveRole);
    QPushButton* copy = box.addButton(QStringLiteral("Save As..."), QMessageBox::AcceptRole);
    QPushButton* replace = box.addButton(QStringLiteral("Replace"), QMessageBox::DestructiveRole);
    QPushButton* later =
        box.addButton(ending ? QStringLiteral("Cancel") : QStringLiteral("Later"), QMessageBox::RejectRole);
    box.setDefaultButton(copy);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == reload) return ChangedFileAnswer::Reload;
    if (box.clickedButton() == copy) return ChangedFileAnswer::SaveCopy;
    if (box.clickedButton() == replace) return ChangedFileAnswer::Replace;
    return ChangedFileAnswer::Later;
}

std::optional<QString> DataFileMessageBoxes::copyName() {
    QFileDialog chooser(owner_, QStringLiteral("Save As"), QDir::currentPath(),
                        QStringLiteral("Data Files (*.STK *.stk)"));
    chooser.setObjectName(QStringLiteral("SaveCopyChooser"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(QStringLiteral("stk"));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return std::nullopt;
    return chooser.selectedFiles().constFirst();
}

bool DataFileMessageBoxes::overwrite(const QString& text) {
    return askYesNo(owner_, text);
}

bool DataFileMessageBoxes::endAnyway(const QString& text) {
    return askYesNo(owner_, text);
}

void DataFileMessageBoxes::saveFailed(const QString& text) {
    QMessageBox::warning(owner_, productName(), text);
}

void DataFileMessageBoxes::notLoaded(const QString& text) {
    QMessageBox::warning(owner_, productName(), text);
}

} // namespace goalvane
