#pragma once

// The choosers behind the buttons of the export and import dialogs: an exchange, results or header
// file from the system file dialog, and the division that an import adds new teams to (the date
// comes from ui/widgets/DatePicker).

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace goalvane {

class DataOps;

// The system file dialog in the directory of current, showing the files of filter
// ("Exchange Files (*.lgx)", or several joined by ";;", the one naming current's extension shown
// first); save picks a name to write (no question about replacing it), otherwise an
// existing file. The name chosen, or nothing when cancelled. Names are the file system's bytes.
std::optional<std::string> chooseFile(QWidget* owner, const std::string& current, const QString& filter,
                                      bool save);

// Asks which division of the current league the teams of a results file that the league does
// not know are added to: "none" (0: their matches are rejected, as in an exchange file) or a
// division's id; nothing when cancelled.
std::optional<std::uint32_t> chooseNewTeamDivision(DataOps& db, QWidget* owner);

} // namespace goalvane
