#include "ui/define/LeagueDlg.h"

#include "league/FixedText.h"
#include "ui/define/EditNumbers.h"
#include "ui/define/NameCheck.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace goalvane {

LeagueDlg::LeagueDlg(LeagueRecord& league, bool shootOut, QWidget* owner)
    : CommandDialog(owner, CancelButton, QStringLiteral("League Dialog")), league_(league) {
    setObjectName(QStringLiteral("LeagueDlg"));
    setWindowTitle(QStringLiteral("League Definition"));

    name_ = new QLineEdit(fromAnsi(textOf(league_.name)), this);
    name_->setObjectName(controlName(NameEdit));
    name_->setMaxLength(int(kNameSize) - 1);
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(QStringLiteral("League &Name"), this);
    nameLabel->setBuddy(name_);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);

    // Two rows of five, each under its own headers; the three middle headers carry ids.
    auto* box = new QGroupBox(QStringLiteral("Points Awarded For Match Result"), this);
    auto* grid = new QGridLayout(box);
    const struct {
        const char* caption;
        int edits[5];
        const char* outer[2]; // headers of the first and the last column
        int firstHeader;
        std::array<QLineEdit*, 5>* into;
    } rows[] = {{"Team",
                 {TeamWin, TeamDraw00, TeamDraw11, TeamDrawXX, TeamLose},
                 {"Win", "Lose"},
                 TeamHeader00,
                 &teamPoints_},
                {"Pools",
                 {PoolsHome, PoolsDraw00, PoolsDraw11, PoolsDrawXX, PoolsAway},
                 {"Home", "Away"},
                 PoolsHeader00,
                 &poolsPoints_}};
    const char* const drawHeaders[3] = {"0-0", "1-1", "X-X"};
    for (int r = 0; r < 2; ++r) {
        const auto& row = rows[r];
        const int headerRow = 2 * r, editRow = 2 * r + 1;
        grid->addWidget(new QLabel(QString::fromLatin1(row.caption), box), editRow, 0);
        for (int c = 0; c < 5; ++c) {
            QLabel* header = nullptr;
            if (c == 0 || c == 4) {
                header = new QLabel(QString::fromLatin1(row.outer[c == 0 ? 0 : 1]), box);
            } else {
                const int id = row.firstHeader + c - 1;
                const bool drawHidden = shootOut && c != 2;
                header = new QLabel(shootOut ? (drawHidden ? QString() : QStringLiteral("s/o"))
                                             : QString::fromLatin1(drawHeaders[c - 1]),
                                    box);
                header->setObjectName(controlName(id));
            }
            header->setAlignment(Qt::AlignCenter);
            grid->addWidget(header, headerRow, 1 + c);

            const int value = r == 0 ? league_.teamPoints[c] : league_.poolsPoints[c];
            auto* edit = new QLineEdit(tenthsText(value), box);
            edit->setObjectName(controlName(row.edits[c]));
            edit->setAlignment(Qt::AlignRight);
            edit->setMaxLength(9);
            edit->setMinimumWidth(dialogUnits(this, 28, 0).width());
            // The shoot-out win takes the middle column; the hidden draws keep their values.
            edit->setVisible(!(shootOut && (c == PointsDraw00 || c == PointsDrawXX)));
            grid->addWidget(edit, editRow, 1 + c);
            (*row.into)[std::size_t(c)] = edit;
        }
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const auto& [id, text] : {std::pair{ReturnButton, "Return"}, std::pair{CancelButton, "Cancel"},
                                   std::pair{HelpButton, "Help"}}) {
        QPushButton* button = commandButton(this, id, QString::fromLatin1(text));
        if (id == ReturnButton) makeDefault(button);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(box);
    layout->addStretch();
    layout->addLayout(buttons);
    keepSize(dialogUnits(this, 189, 154).expandedTo(sizeHint()));
    // The name opens selected, so that typing replaces it (a new record's placeholder above all).
    name_->setFocus();
    name_->selectAll();
}

void LeagueDlg::command(int id) {
    switch (id) {
    case ReturnButton: {
        if (!nameFitForExchange(name_)) break;
        setText(league_.name, toAnsi(name_->text()));
        for (std::size_t c = 0; c < 5; ++c) {
            league_.teamPoints[c] = toInt16(editTenths(teamPoints_[c]));
            league_.poolsPoints[c] = toInt16(editTenths(poolsPoints_[c]));
        }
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
