#include "ui/exchange/ExchangeDlg.h"

#include "base/Collation.h"
#include "base/Prompter.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "ui/define/NameCheck.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace goalvane {

namespace {

constexpr int kIllegalStringLength = 3014;

struct TeamName {
    std::string name;
    std::uint32_t id;
};

// Every team of the current league, by name.
std::vector<TeamName> leagueTeams(DataOps& db) {
    std::vector<TeamName> teams;
    TeamRecord team;
    // The count is read once, and a position that yields no team is skipped, so the list can be
    // shorter than the index.
    for (std::uint32_t i = 0, n = db.teamIndexCount(); i < n; ++i)
        if (db.teamByIndexPosition(i, team)) teams.push_back({std::string(textOf(team.name)), team.id});
    // Names are ordered by lstrcmpA() and not by byte value. The sort is stable, so teams with
    // equal names keep their index order.
    std::stable_sort(teams.begin(), teams.end(), [](const TeamName& a, const TeamName& b) {
        return lstrcmpA(a.name.c_str(), b.name.c_str()) < 0;
    });
    return teams;
}

} // namespace

ExchangeDlg::ExchangeDlg(DataOps& db, const TeamAliasRecord& alias, QWidget* owner)
    : CommandDialog(owner, CancelButton, QStringLiteral("Exchange Dialog")), alias_(alias) {
    setObjectName(QStringLiteral("ExchangeDlg"));
    setWindowTitle(QStringLiteral("Team Name Replacement"));

    replace_ = new QLineEdit(fromAnsi(textOf(alias_.replaceName)), this);
    replace_->setObjectName(controlName(ReplaceEdit));
    replace_->setMaxLength(kNameSize - 1);
    with_ = new QComboBox(this);
    with_->setObjectName(controlName(WithCombo));
    for (const TeamName& team : leagueTeams(db)) with_->addItem(fromAnsi(team.name), team.id);
    // The first team whose name starts with the replacement's.
    const QString current = fromAnsi(withoutTrailingBlanks(textOf(alias_.withName)));
    for (int i = 0; i < with_->count(); ++i) {
        if (with_->itemText(i).startsWith(current)) {
            with_->setCurrentIndex(i);
            break;
        }
    }

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Replace"), replace_);
    fields->addRow(QStringLiteral("With"), with_);

    auto* buttons = new QHBoxLayout;
    const struct {
        int id;
        const char* text;
    } buttonDefs[] = {{AcceptButton, "Accept"}, {CancelButton, "Cancel"}, {HelpButton, "Help"}};
    for (const auto& def : buttonDefs) {
        // Auto-default, as Qt makes a dialog's buttons: the focused one takes Enter.
        auto* button = sendsCommand(this, new QPushButton(QString::fromLatin1(def.text), this), def.id);
        if (def.id == AcceptButton) makeDefault(button);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 40);
}

void ExchangeDlg::command(int id) {
    switch (id) {
    case AcceptButton: {
        const std::string replace(withoutTrailingBlanks(toAnsi(replace_->text())));
        const std::string with(withoutTrailingBlanks(toAnsi(with_->currentText())));
        if (replace.empty() || with.empty()) {
            messageBox(this, kIllegalStringLength, StyleStopOk);
            return;
        }
        if (!nameFitForExchange(replace_)) return;
        setText(alias_.replaceName, replace);
        setText(alias_.withName, with);
        done(1);
        break;
    }
    case CancelButton:
        cancel();
        break;
    case HelpButton:
        help();
        break;
    default:
        break;
    }
}

} // namespace goalvane
