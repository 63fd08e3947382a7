#include "ui/main/SeasonsDlg.h"

#include "history/HistoryReports.h"
#include "reports/HistoryTablePrint.h"
#include "ui/help/HelpWindow.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/print/PrintRunner.h"
#include "ui/widgets/HistoryTableView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace goalvane {

SeasonsDlg::SeasonsDlg(DataOps& db, QWidget* owner) : QDialog(owner), history_(readSeasons(db)) {
    setObjectName(QStringLiteral("SeasonsDlg"));
    setWindowTitle(QStringLiteral("Seasons - %1").arg(fromAnsi(history_.competition)));

    champions_ = new HistoryTableView(this);
    champions_->setObjectName(QStringLiteral("championsView"));
    champions_->showTable(championsReport(history_));
    views_ = new QTabWidget(this);
    views_->addTab(champions_, QStringLiteral("&Champions"));
    views_->addTab(buildAllTime(), QStringLiteral("&All-Time Table"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(commandButton(this, PrintButton, QStringLiteral("Print")));
    buttons->addWidget(makeDefault(commandButton(this, ReturnButton, QStringLiteral("Return"))));
    buttons->addWidget(commandButton(this, HelpButton, QStringLiteral("Help")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(views_, 1);
    layout->addLayout(buttons);
    resize(QSize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 30).expandedTo(sizeHint()));
    showAllTime();
}

// The choices over the all-time table: the division (or all), the first and last season, and
// the points.
QWidget* SeasonsDlg::buildAllTime() {
    auto* page = new QWidget(this);
    division_ = new QComboBox(page);
    division_->setObjectName(QStringLiteral("allTimeDivision"));
    division_->addItem(QStringLiteral("All divisions"));
    std::set<std::string> names;
    for (const Season& season : history_.seasons)
        for (const SeasonDivision& division : season.divisions)
            if (names.insert(division.name).second) division_->addItem(fromAnsi(division.name));
    from_ = new QComboBox(page);
    from_->setObjectName(QStringLiteral("allTimeFrom"));
    to_ = new QComboBox(page);
    to_->setObjectName(QStringLiteral("allTimeTo"));
    for (const Season& season : history_.seasons) {
        from_->addItem(fromAnsi(season.label));
        to_->addItem(fromAnsi(season.label));
    }
    to_->setCurrentIndex(to_->count() - 1);
    currentPoints_ = new QCheckBox(QStringLiteral("Every season with this season's points"), page);
    currentPoints_->setObjectName(QStringLiteral("allTimeCurrentPoints"));
    for (QComboBox* choice : {division_, from_, to_})
        connect(choice, &QComboBox::currentIndexChanged, this, &SeasonsDlg::showAllTime);
    connect(currentPoints_, &QCheckBox::toggled, this, &SeasonsDlg::showAllTime);

    auto* choices = new QHBoxLayout;
    const auto labelled = [&](const QString& text, QWidget* widget) {
        auto* label = new QLabel(text, page);
        label->setBuddy(widget);
        choices->addWidget(label);
        choices->addWidget(widget);
    };
    labelled(QStringLiteral("&Division:"), division_);
    labelled(QStringLiteral("&From:"), from_);
    labelled(QStringLiteral("&To:"), to_);
    choices->addWidget(currentPoints_);
    choices->addStretch();
    allTime_ = new HistoryTableView(page);
    allTime_->setObjectName(QStringLiteral("allTimeView"));
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(choices);
    layout->addWidget(allTime_, 1);
    return page;
}

AllTimeChoice SeasonsDlg::allTimeChoice() const {
    AllTimeChoice choice;
    if (division_->currentIndex() > 0) choice.division = toAnsi(division_->currentText());
    choice.from = static_cast<std::size_t>(std::max(from_->currentIndex(), 0));
    choice.to = static_cast<std::size_t>(std::max(to_->currentIndex(), 0));
    if (choice.from > choice.to) std::swap(choice.from, choice.to);
    if (currentPoints_->isChecked() && history_.current < history_.seasons.size())
        choice.points = history_.seasons[history_.current].points;
    return choice;
}

void SeasonsDlg::showAllTime() {
    if (allTime_) allTime_->showTable(allTimeReport(history_, allTimeChoice()));
}

int SeasonsDlg::run() {
    centreWindow(this);
    return exec();
}

void SeasonsDlg::command(int id) {
    switch (id) {
    case PrintButton: {
        BusyState busy(this);
        // The view shown: the all-time table with the choices made above it.
        if (views_->currentIndex() == 0)
            printReport(this, historyTablePrint("Champions", championsReport(history_)));
        else
            printReport(this, historyTablePrint("All-Time Table", allTimeReport(history_, allTimeChoice())));
        break;
    }
    case ReturnButton:
        done(1);
        break;
    case HelpButton:
        showHelp(this, QStringLiteral("Seasons Dialog"));
        break;
    default:
        break;
    }
}

} // namespace goalvane
