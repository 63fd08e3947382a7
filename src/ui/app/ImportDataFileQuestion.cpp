#include "ui/app/ImportDataFileQuestion.h"

#include "base/PathPieces.h"
#include "store/DataFileSignature.h"
#include "ui/define/FileDlg.h"
#include "ui/platform/FileNameText.h"
#include "ui/platform/ProductName.h"

#include <QMessageBox>
#include <QPushButton>


namespace goalvane {

std::optional<std::string> askImportDataFile(const std::string& exchangeFile, const std::string& named,
                                             const DataFileSearch& search, const std::string& lastDataFile) {
    QWidget* const owner = nullptr; // asked before the main window opens
    const bool foundElsewhere = !search.found.empty();
    // The data file offered: the one found elsewhere, else the last one when it is a data file.
    const std::string offered = foundElsewhere ? search.found : hostPath(lastDataFile);
    const bool offer = foundElsewhere || startsLikeDataFile(offered);
    QString text;
    if (foundElsewhere) {
        text = QStringLiteral("The exchange file %1 names the data file %2, which is %3: not in the exchange "
                              "file's folder, nor in the folder of the last data file.")
                   .arg(fileNameText(exchangeFile), fileNameText(named), fileNameText(offered));
    } else {
        QStringList tried;
        for (const std::string& place : search.tried) tried << QStringLiteral("    ") + fileNameText(place);
        text = QStringLiteral("The exchange file %1 names the data file %2, which was not found.")
                   .arg(fileNameText(exchangeFile), fileNameText(named));
        if (!tried.isEmpty()) text += QStringLiteral("\n\nLooked for:\n") + tried.join(QLatin1Char('\n'));
    }
    text += offer ? QStringLiteral("\n\nImport it into the data file %1, choose another data file, "
                                   "or cancel the import?")
                        .arg(fileNameText(offered))
                  : QStringLiteral("\n\nChoose the data file to import it into, or cancel the import?");

    for (;;) {
        QMessageBox question(QMessageBox::Question, productName(), text, QMessageBox::NoButton, owner);
        question.setObjectName(QStringLiteral("ImportDataFileQuestion"));
        QPushButton* into =
            offer ? question.addButton(
                        QStringLiteral("Import into %1").arg(fileNameText(offered.substr(offered.rfind('/') + 1))),
                        QMessageBox::AcceptRole)
                  : nullptr;
        QPushButton* choose = question.addButton(QStringLiteral("Choose..."), QMessageBox::ActionRole);
        QPushButton* cancel = question.addButton(QMessageBox::Cancel);
        // A file somewhere unexpected is not imported into by a press of Return.
        question.setDefaultButton(foundElsewhere ? cancel : into ? into : choose);
        question.setEscapeButton(cancel);
        question.exec();
        if (question.clickedButton() == into && into) return offered;
        if (question.clickedButton() != choose) return std::nullopt;

        FileDlg files(owner, fileNameText(offered), QStringLiteral("Data Files (*.STK *.stk)"));
        const int result = files.run();
        if (result != FileDlg::LoadButton && result != FileDlg::SaveButton) continue;
        const std::string chosen = fileNameBytes(files.fileName());
        if (startsLikeDataFile(chosen)) return chosen;
        QMessageBox::warning(owner, productName(),
                             QStringLiteral("%1 is not a data file. Nothing is imported into a new one: "
                                            "choose an existing data file.")
                                 .arg(files.fileName()));
    }
}

} // namespace goalvane
