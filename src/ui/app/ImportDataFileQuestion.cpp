/*
 * Asks the user where an exchange file should go when its own data file was not found. The message
 * is put together once, then the question repeats until the user takes the last data file, picks
 * another that passes the signature check, or cancels. Names pass between the program's byte
 * strings and Qt's text through QFile's encoding in both directions.
 */
#include "ui/app/ImportDataFileQuestion.h"

#include "app/PathPieces.h"
#include "store/DataFileSignature.h"
#include "ui/define/FileDlg.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>


namespace goalvane {

namespace {

QString nameText(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

} // namespace

std::optional<std::string> askImportDataFile(const std::string& exchangeFile, const std::string& named,
                                             const DataFileSearch& search, const std::string& lastDataFile) {
    QWidget* const owner = nullptr; // asked before the main window opens
    const std::string last = hostPath(lastDataFile);
    // Decides both the wording and whether the import button exists, so a last data file that is
    // missing or of another kind is not offered.
    const bool lastIsThere = startsLikeDataFile(last);
    QStringList tried;
    for (const std::string& place : search.tried) tried << QStringLiteral("    ") + nameText(place);
    QString text = QStringLiteral("The exchange file %1 names the data file %2, which was not found.")
                       .arg(nameText(exchangeFile), nameText(named));
    if (!tried.isEmpty()) text += QStringLiteral("\n\nLooked for:\n") + tried.join(QLatin1Char('\n'));
    text += lastIsThere ? QStringLiteral("\n\nImport it into the data file %1, choose another data file, "
                                         "or cancel the import?")
                              .arg(nameText(last))
                        : QStringLiteral("\n\nChoose the data file to import it into, or cancel the import?");

    for (;;) {
        QMessageBox question(QMessageBox::Question, QStringLiteral("Goalvane"), text, QMessageBox::NoButton, owner);
        question.setObjectName(QStringLiteral("ImportDataFileQuestion"));
        QPushButton* intoLast =
            lastIsThere ? question.addButton(
                              QStringLiteral("Import into %1").arg(nameText(last.substr(last.rfind('/') + 1))),
                              QMessageBox::AcceptRole)
                        : nullptr;
        QPushButton* choose = question.addButton(QStringLiteral("Choose..."), QMessageBox::ActionRole);
        QPushButton* cancel = question.addButton(QMessageBox::Cancel);
        question.setDefaultButton(intoLast ? intoLast : choose);
        // Escape or closing the box counts as Cancel and so ends in nullopt below.
        question.setEscapeButton(cancel);
        question.exec();
        // intoLast is null when that button was not offered, so the second test keeps a null
        // clicked button from passing as a choice.
        if (question.clickedButton() == intoLast && intoLast) return last;
        if (question.clickedButton() != choose) return std::nullopt;

        FileDlg files(owner, nameText(last), QStringLiteral("Data Files (*.STK *.stk)"));
        const int result = files.run();
        // Both the load and the save button count as picking a file; any other result returns to
        // the question instead of giving up the import.
        if (result != FileDlg::LoadButton && result != FileDlg::SaveButton) continue;
        const std::string chosen = QFile::encodeName(files.fileName()).toStdString();
        // A file that fails the check brings a warning and then the question again.
        if (startsLikeDataFile(chosen)) return chosen;
        QMessageBox::warning(owner, QStringLiteral("Goalvane"),
                             QStringLiteral("%1 is not a data file. Nothing is imported into a new one: "
                                            "choose an existing data file.")
                                 .arg(files.fileName()));
    }
}

} // namespace goalvane
