#include "ui/exchange/ExchangeChoosers.h"

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/FileNameText.h"
#include "ui/platform/WindowPlacement.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

namespace goalvane {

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
    const QString pattern = QStringLiteral("*.") + currentFile.suffix().toLower();
    for (const QString& one : dialog.nameFilters())
        if (!currentFile.suffix().isEmpty() && one.contains(pattern)) {
            dialog.selectNameFilter(one);
            break;
        }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return fileNameBytes(dialog.selectedFiles().constFirst());
}

std::optional<std::uint32_t> chooseNewTeamDivision(DataOps& db, QWidget* owner) {
    // names and ids grow in step, so a position in the combo is also the position of its id;
    // position 0 is "none" with id 0.
    QStringList names{QStringLiteral("none")};
    std::vector<std::uint32_t> ids{0};
    DivisionRecord division;
    for (std::uint32_t i = 0; db.getDivision(i, division); ++i) {
        names.append(fromAnsi(textOf(division.name)));
        ids.push_back(division.id);
    }
    QInputDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("NewTeamDivisionChooser"));
    dialog.setWindowTitle(QStringLiteral("Import"));
    dialog.setLabelText(QStringLiteral("Teams this file names that the league does not have\n"
                                       "are added to the division:"));
    dialog.setComboBoxItems(names);
    dialog.setComboBoxEditable(false);
    // A league of one division has one place for its new teams.
    if (ids.size() == 2) dialog.setTextValue(names[1]);
    dialog.adjustSize();
    centreWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The index is taken from the combo itself because QInputDialog returns only the text, which
    // could not tell two divisions of the same name apart. Without a valid index the answer is 0,
    // "none".
    const auto* combo = dialog.findChild<QComboBox*>();
    const int index = combo ? combo->currentIndex() : 0;
    return index >= 0 && std::size_t(index) < ids.size() ? ids[std::size_t(index)] : 0;
}

} // namespace goalvane
