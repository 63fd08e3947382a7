#include "ui/main/MainDlg.h"

#include "base/PathPieces.h"
#include "base/Prompter.h"
#include "base/SettingsFile.h"
#include "base/StringTable.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/StatisticIds.h"
#include "league/Statistics.h"
#include "league/TableConfigFile.h"
#include "league/TeamRemoval.h"
#include "predict/PoolsResult.h"
#include "print/PrinterFontFace.h"
#include "reports/DivisionReportPrint.h"
#include "reports/DivisionTablesText.h"
#include "reports/SummaryPrint.h"
#include "ui/define/DefinitionCommands.h"
#include "ui/define/FileDlg.h"
#include "ui/define/SitePublishing.h"
#include "ui/exchange/CopyReportFromWindow.h"
#include "ui/fixtures/FixtureDlg.h"
#include "ui/fixtures/TeamRvwDlg.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/DivisionTableList.h"
#include "ui/main/FreeResources.h"
#include "ui/main/ProgramIcon.h"
#include "ui/main/SeasonsDlg.h"
#include "ui/main/SelectorPopup.h"
#include "ui/main/SysOptDlg.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/DialogUnits.h"
#include "ui/platform/FailureReason.h"
#include "ui/platform/FileNameText.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/ProductName.h"
#include "ui/platform/RememberedPlace.h"
#include "ui/platform/SurfacePress.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/predict/PredDlg.h"
#include "ui/print/PrintRunner.h"
#include "ui/schedule/SchedDlg.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/ListOps.h"
#include "ui/widgets/ListText.h"
#include "ui/widgets/PixelDrawing.h"
#include "ui/widgets/SelectorButton.h"
#include "ui/widgets/StatBarDlg.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace goalvane {

namespace {

constexpr int kStartTimerMs = 10;
constexpr int kResourcesFirstMs = 100;
constexpr int kResourcesPeriodMs = 5000;

// The table configuration's page, 0..7; a damaged value shows page 1.
int pageOf(const MainTableConfig& config) {
    // The result indexes the page arrays of the configuration directly, so -1 or 8 must not get
    // past here; both give 0.
    return config.currentPage >= 0 && config.currentPage < kTablePages ? config.currentPage : 0;
}

} // namespace

MainDlg::MainDlg(DataOps& db, SettingsFile& settings, const Edition& edition, DataFileQuestions* questions,
                 QWidget* parent)
    : QDialog(parent, Qt::Window), db_(db), settings_(settings), edition_(edition),
      keeper_(db, questions ? *questions : messageBoxes_) {
    setObjectName(QStringLiteral("MainDlg"));
    setWindowTitle(productName());
    setWindowIcon(programIcon());
    buildControls();
    connect(&keeper_, &DataFileKeeper::fileChangedOnDisk, this, &MainDlg::takeChangedFile);
    connect(&keeper_, &DataFileKeeper::refreshNeeded, this, &MainDlg::refresh);
    connect(&keeper_, &DataFileKeeper::fileNameChanged, this, &MainDlg::updateCaption);
    connect(&keeper_, &DataFileKeeper::status, diagnostic_, &QLabel::setText);
    connect(&keeper_, &DataFileKeeper::statusWithdrawn, this, &MainDlg::withdrawStatus);
    resize(dialogUnits(this, 360, 283).expandedTo(sizeHint()));
    letWindowGrow(this);
}

MainDlg::~MainDlg() = default;

// --- Controls ----------------------------------------------------------------------------------

void MainDlg::buildControls() {
    const auto label = [this](int id, const QString& text, Qt::Alignment alignment) {
        auto* widget = new QLabel(text, this);
        if (id) widget->setObjectName(controlName(id));
        widget->setAlignment(alignment | Qt::AlignVCenter);
        return widget;
    };
    const int selectorHeight = fontMetrics().height() + 6;

    // Leagues, divisions and teams, with the logo and the version on the right.
    auto* top = new QGridLayout;
    leagueSelector_ = new SelectorButton(db_, QStringLiteral("League"), this);
    divisionSelector_ = new SelectorButton(db_, QStringLiteral("Division"), this);
    // Alt+letter reaches every button; the captions' six letters give the team and division rows
    // theirs, and the league's buttons (the least used) have none.
    const struct {
        const char* caption;
        SelectorButton* selector;
        int selectorId, add, remove, edit;
        const char *addText, *removeText, *editText;
    } rows[] = {{"League", leagueSelector_, LeagueSelector, LeagueAdd, LeagueDelete, LeagueEdit, "Add",
                 "Delete", "Edit"},
                {"Division", divisionSelector_, DivisionSelector, DivisionAdd, DivisionDelete, DivisionEdit,
                 "A&dd", "Dele&te", "&Edit"},
                {"Team", nullptr, 0, TeamAdd, TeamDelete, TeamEdit, "&Add", "De&lete", "Ed&it"}};
    for (int r = 0; r < 3; ++r) {
        top->addWidget(label(0, QString::fromLatin1(rows[r].caption), Qt::AlignLeft), r, 0);
        if (SelectorButton* selector = rows[r].selector) {
            sendsCommand(this, selector, rows[r].selectorId);
            selector->setMinimumHeight(selectorHeight);
            selector->setFocusPolicy(Qt::StrongFocus);
            top->addWidget(selector, r, 1);
        }
        top->addWidget(commandButton(this, rows[r].add, QString::fromLatin1(rows[r].addText)), r, 2);
        top->addWidget(commandButton(this, rows[r].remove, QString::fromLatin1(rows[r].removeText)), r, 3);
        top->addWidget(commandButton(this, rows[r].edit, QString::fromLatin1(rows[r].editText)), r, 4);
    }
    // The league's seasons kept in the file: its champions and all-time tables. Like the league's
    // other buttons it has no letter: each of its own is taken.
    top->addWidget(commandButton(this, LeagueSeasons, QStringLiteral("Seasons")), 0, 5);
    QPushButton* logo = commandButton(this, Logo, QString());
    logo->setIcon(programIcon());
    logo->setIconSize(QSize(40, 40));
    logo->setToolTip(QStringLiteral("Application Options (Alt+O)"));
    logo->setAccessibleName(QStringLiteral("Application Options"));
    logo->setShortcut(QKeySequence(Qt::ALT | Qt::Key_O));
    top->addWidget(logo, 0, 6, 2, 1, Qt::AlignCenter);
    version_ = label(VersionText, QString(), Qt::AlignHCenter);
    top->addWidget(version_, 2, 6);
    top->setColumnStretch(1, 1);
    top->setColumnMinimumWidth(5, dialogUnits(this, 70, 0).width());

    // The table: page, legends, column titles, the team list and the totals row share one grid
    // so that titles and totals stand over the same columns, which the rows are drawn in.
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(0);
    table->setVerticalSpacing(2);
    auto* pages = new QHBoxLayout;
    pages->addWidget(commandButton(this, PreviousPage, QStringLiteral("&Prev")));
    pageNumber_ = label(PageNumber, QString(), Qt::AlignHCenter);
    pageNumber_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pageNumber_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("88")) + 8);
    pageNumber_->setToolTip(QStringLiteral("Page of the table"));
    pages->addWidget(pageNumber_);
    pages->addWidget(commandButton(this, NextPage, QStringLiteral("&Next")));
    pages->addStretch();
    table->addLayout(pages, 0, 0);
    QFont legendFont = font();
    legendFont.setBold(true);
    legend1_ = label(Legend1, QString(), Qt::AlignHCenter);
    legend2_ = label(Legend2, QString(), Qt::AlignHCenter);
    for (QLabel* legend : {legend1_, legend2_}) {
        legend->setFont(legendFont);
        legend->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    table->addWidget(legend1_, 0, 1, 1, kColumns / 2);
    table->addWidget(legend2_, 0, 1 + kColumns / 2, 1, kColumns / 2);
    for (int c = 0; c < kColumns; ++c) {
        titles_[c] = label(FirstTitle + c, QString(), Qt::AlignRight);
        table->addWidget(titles_[c], 1, 1 + c);
    }

    list_ = new DivisionTableList(this);
    list_->setObjectName(controlName(TeamList));
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setRowHeight(fontMetrics().height() + 1);
    list_->setRowPainter([this](QPainter& painter, const ListRow& row) { drawTeamRow(painter, row); });
    list_->setRowText([this](int row) { return teamRowText(row); });
    list_->setAccessibleName(QStringLiteral("Division table"));
    connect(list_, &DivisionTableList::rowPicked, this, &MainDlg::rowPicked);
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { rowDoubleClicked(); });
    table->addWidget(list_, 2, 0, 1, kColumns + 2);

    QLabel* totalsLabel = label(TotalsLabel, QStringLiteral("Totals"), Qt::AlignLeft);
    totalsLabel->setIndent(list_->frameWidth() + 25);
    totalsLabel->setFont(legendFont);
    table->addWidget(totalsLabel, 3, 0);
    for (int c = 0; c < kColumns; ++c) {
        totals_[c] = label(FirstTotal + c, QString(), Qt::AlignRight);
        table->addWidget(totals_[c], 3, 1 + c);
    }
    // The team names take the first column: room for the position, 25 pixels in, and a name.
    table->setColumnMinimumWidth(0, 25 + list_->frameWidth() + longNameWidth(list_->fontMetrics()));
    for (int c = 1; c <= kColumns; ++c) table->setColumnStretch(c, 1);
    // The last column keeps clear of the list's scroll bar: cells are drawn one frame width right
    // of their titles, since they are measured from the list's outer edge.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    table->setColumnMinimumWidth(kColumns + 1, scrollBar + 2 * list_->frameWidth() + 3);
    table->setRowStretch(2, 1);

    // The statistics window and the rounds.
    auto* window = new QHBoxLayout;
    window->addWidget(label(0, QStringLiteral("Statistics from"), Qt::AlignLeft));
    startDate_ = label(StartDate, QString(), Qt::AlignHCenter);
    window->addWidget(startDate_);
    window->addWidget(label(0, QStringLiteral("to"), Qt::AlignLeft));
    endDate_ = label(EndDate, QString(), Qt::AlignHCenter);
    window->addWidget(endDate_);
    for (QLabel* date : {startDate_, endDate_}) {
        date->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        date->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("September 30, 2000")) + 16);
        date->setCursor(Qt::PointingHandCursor);
        date->setToolTip(QStringLiteral("Click to choose the date in the calendar"));
    }
    window->addStretch();
    for (int r = 0; r < kRounds; ++r) {
        rounds_[r] = sendsCommand(this, new QRadioButton(QString::number(r + 1), this), FirstRoundRadio + r);
        rounds_[r]->setToolTip(QStringLiteral("Round %1").arg(r + 1));
        window->addWidget(rounds_[r]);
    }

    // The command buttons are placed by hand (layoutButtons): a row the layout keeps free.
    static const char* const captions[8] = {"E&xit",    "&File",    "Fixt&ures", "&Schedule",
                                            "Su&mmary", "Predi&ct", "P&rint",    "&Help"};
    for (int b = 0; b < 8; ++b)
        buttons_[b] = commandButton(this, ExitButton + b, QString::fromLatin1(captions[b]));
    buttonRow_ =
        new QSpacerItem(0, buttons_[0]->sizeHint().height(), QSizePolicy::Expanding, QSizePolicy::Fixed);

    diagnostic_ = label(DiagnosticLine, QString(), Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(table, 1);
    layout->addLayout(window);
    layout->addSpacerItem(buttonRow_);
    layout->addWidget(diagnostic_);
}

QWidget* MainDlg::control(int id) const {
    // The search stops at the window's own children, so a control with the same id in a dialog
    // opened over this window is not returned. The result is null for an id without a control.
    return findChild<QWidget*>(controlName(id), Qt::FindDirectChildrenOnly);
}

void MainDlg::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter presses the button that has the focus, where QDialog would look for a default button.
    // The keypad modifier is allowed because the Enter key of the number pad sets it; with Ctrl,
    // Alt or Shift the key goes on to QDialog.
    if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        enter && button && !(event->modifiers() & ~Qt::KeypadModifier)) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MainDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // No layout manages the eight buttons, so they have to be placed again whenever the size of
    // the reserved row changes.
    placeButtons();
}

// "Exit" at the left end of the button row, "Help" at its right end, all eight of one size.
void MainDlg::placeButtons() {
    const QRect row = buttonRow_->geometry();
    // Before the layout has run the row has no width, and positions worked out from it would be
    // meaningless.
    if (row.width() <= 0) return;
    // Eight equal buttons with seven gaps of 6 pixels: a row of 842 gives (842 - 42) / 8 = 100.
    // The width does not go below what "Exit" asks for, even if the gaps then shrink.
    const int width = std::max(buttons_[0]->sizeHint().width(), (row.width() - 7 * 6) / 8);
    for (QPushButton* b : buttons_) b->resize(width, row.height());
    buttons_[0]->move(row.left(), row.top());
    buttons_[7]->move(row.left() + row.width() - width, row.top());
    // Has to come last, because it measures from the positions of "Exit" and "Help" set just
    // above.
    layoutButtons();
}

// The buttons between "Exit" and "Help" that are shown ("Schedule" and "Predict" only with their
// capabilities enabled) are spread evenly between the two, in id order.
void MainDlg::layoutButtons() {
    buttons_[ScheduleButton - ExitButton]->setVisible(db_.hasOption(EnableScheduling));
    buttons_[PredictButton - ExitButton]->setVisible(db_.hasOption(EnablePrediction));
    // n is the number of steps from "Exit" to "Help": 7 with all buttons shown, 6 with one of the
    // two optional ones hidden and 5 with both hidden.
    const int n = 7 - (db_.hasOption(EnableScheduling) ? 0 : 1) - (db_.hasOption(EnablePrediction) ? 0 : 1);
    const int xExit = buttons_[0]->x();
    // With "Exit" at 10 and "Help" at 710 the step is 100 for seven steps and 116 for six; the
    // division drops the remainder, so the last gap can be a few pixels wider.
    const int step = (buttons_[7]->x() - xExit) / n;
    int k = 1;
    for (int b = 1; b < 7; ++b) {
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // all of them while the window is not yet on screen, and none would be placed. A hidden
        // button does not use up a step, since k grows just for those placed.
        if (buttons_[b]->isHidden()) continue;
        buttons_[b]->move(xExit + k * step, buttons_[0]->y());
        ++k;
    }

    const int round = db_.currentRound();
    // A round outside the radios' range leaves the check mark where it is and does not index past
    // the array.
    if (round >= 0 && round < kRounds) rounds_[round]->setChecked(true);
    // The radios are of use only when there are several rounds and they are not combined.
    // refresh() calls this method too, so a changed option shows at the next refresh.
    const bool showRounds = db_.hasOption(MultiRound) && !db_.hasOption(CombineRounds);
    for (QRadioButton* radio : rounds_) radio->setVisible(showRounds);
}

// --- Start-up and ending -------------------------------------------------------------------------

void MainDlg::start() {
    diagnostic_->clear();
    control(Logo)->setEnabled(true);
    // Placed first, so that a message about the data file is centred where the window will be:
    // where it was last, else in the middle of the screen.
    if (!takeRememberedPlace(this, settings_)) centreWindow(this);
    // A new database takes its table layout from MASTER.CFG beside the program.
    if (!keeper_.loadAtStart()) {
        takeMasterConfig();
        keeper_.startedNew();
    }
    enableChildren(this, false);
    refresh();
    lastClickedRow_ = 0;
    highlightVisible_ = true;
    started_ = true;
    QTimer::singleShot(kStartTimerMs, this, &MainDlg::finishStart);
}

void MainDlg::finishStart() {
    if (settings_.readInt("User", "FirstStartUp", 1) != 0) {
        settings_.writeString("User", "FirstStartUp", "0");
        showHelp(this, QStringLiteral("Introduction"));
    }
    enableChildren(this, true);
    refresh();
    if (!settings_.readString("Files", "AutoImportFile", "").empty())
        QMetaObject::invokeMethod(
            this, [this] { command(FixturesButton); }, Qt::QueuedConnection);
    if (edition_.resourcesLine) {
        const int resources = settings_.readInt("Debug", "Resources", 0);
        settings_.writeInt("Debug", "Resources", resources);
        if (resources != 0) {
            resourcesTimer_ = new QTimer(this);
            resourcesTimer_->setObjectName(QStringLiteral("resourcesTimer"));
            connect(resourcesTimer_, &QTimer::timeout, this, [this] {
                showFreeResources();
                resourcesTimer_->setInterval(kResourcesPeriodMs);
            });
            resourcesTimer_->start(kResourcesFirstMs);
        }
    }
}

void MainDlg::showFreeResources() {
    // When no figures can be had, the line keeps its present text.
    if (const std::optional<FreeResources> resources = freeResources())
        diagnostic_->setText(QString::fromStdString(freeResourcesLine(*resources)));
}

void MainDlg::takeMasterConfig() {
    const std::string home = settings_.readString("Files", "HomeDir", "./");
    // The file name is joined to the folder without a separator, so the HomeDir entry has to end
    // with one, as the default "./" does. If the file cannot be read, the database keeps the
    // layout it has.
    const std::optional<MainTableConfig> config = readTableConfigFile(hostPath(home) + "MASTER.CFG");
    if (config) takeTableConfig(db_, *config);
}

bool MainDlg::savingBlocked() const {
    return keeper_.savingBlocked();
}

void MainDlg::withdrawStatus(const QString& line) {
    if (diagnostic_->text() == line) diagnostic_->clear();
}

void MainDlg::takeChangedFile() {
    if (!started_ || ending_ || refreshing_ || !isEnabled() || !buttons_[0]->isEnabled()) return;
    keeper_.takeChangedFile();
}

void MainDlg::exitCommand() {
    if (!keeper_.saveBeforeEnding()) return;
    closeHelp();
    ending_ = true;
    close();
}

// QDialog would hand a close to reject(), which the main window ignores: here it ends.
void MainDlg::closeEvent(QCloseEvent* event) {
    if (!ending_) {
        if (!keeper_.saveBeforeEnding()) {
            event->ignore();
            return;
        }
        closeHelp();
        ending_ = true;
    }
    rememberPlace(this, settings_);
    event->accept();
}

void MainDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange && event->type() != QEvent::WindowStateChange) return;
    if (isMinimized())
        setWindowTitle(productName());
    else if (event->type() == QEvent::ActivationChange && started_ && !ending_) {
        if (isActiveWindow()) takeChangedFile();
        refresh();
    }
}

// --- Refresh -----------------------------------------------------------------------------------

// Not while a recalculation pumps messages: its tables are half done.
void MainDlg::refresh() {
    if (refreshing_ || db_.statisticsBusy()) return;
    refreshing_ = true;
    layoutButtons();
    updateCaption();
    db_.getTableConfig(config_);

    version_->setText(QStringLiteral("Version ") + QString::fromStdString(versionNumber(edition_)));
    const int page = pageOf(config_);
    legend1_->setText(fromAnsi(textOf(config_.legend1[page])));
    legend2_->setText(fromAnsi(textOf(config_.legend2[page])));
    pageNumber_->setText(QString::number(page + 1));
    for (int c = 0; c < kColumns; ++c) titles_[c]->setText(fromAnsi(textOf(config_.titles[page][c])));

    // The selectors come before the date labels so that the labels show the league now current.
    showSelectors();
    const PackedDate start = windowStart(db_);
    const PackedDate end = windowEnd(db_);
    startDate_->setText(start ? fromAnsi(LongDateText(start)) : QString());
    endDate_->setText(end ? fromAnsi(LongDateText(end)) : QString());

    fillTeamList();
    keeper_.saveModified();
    refreshing_ = false;
}

void MainDlg::updateCaption() {
    const std::string name = keeper_.fileName();
    const QString file = fileNameText(baseNameOf(name) + extensionOf(name)).toUpper();
    setWindowTitle(productName() + QStringLiteral("   (") + file + QLatin1Char(')'));
}

void MainDlg::showSelectors() {
    LeagueRecord league{};
    const bool haveLeague = db_.findLeague(db_.currentLeague(), &league) >= 0 || db_.getFirstLeague(league);
    if (haveLeague) {
        leagueSelector_->setChoice(fromAnsi(textOf(league.name)));
        db_.selectLeague(league.id);
    } else {
        leagueSelector_->setChoice(QStringLiteral("< No Leagues >"));
    }
    DivisionRecord division{};
    const bool haveDivision = haveLeague && (db_.findDivision(db_.currentDivision(), &division) >= 0 ||
                                             db_.getFirstDivision(division));
    if (haveDivision) {
        divisionSelector_->setChoice(fromAnsi(textOf(division.name)));
        db_.selectDivision(division.id);
    } else {
        divisionSelector_->setChoice(QStringLiteral("< No Divisions >"));
    }
}

// The teams of the current division in table order, the bands and the totals.
void MainDlg::fillTeamList() {
    list_->setBackground(colourOf(db_, ColourListBack));
    // Painting is held back while the list is emptied and filled, so the user does not see the
    // rows come and go.
    list_->setUpdatesEnabled(false);
    // Row and scroll position are read before clear(), which loses both.
    int select = list_->currentRow();
    const int top = listTopRow(*list_);
    list_->clear();

    TableTotals totals;
    DivisionRecord division{};
    if (db_.currentDivision() != 0 && db_.findDivision(db_.currentDivision(), &division) >= 0) {
        TeamRecord team;
        for (bool more = db_.getFirstTeam(team); more; more = db_.getNextTeam(team)) {
            // The team's id is stored with the row; painting, picking, editing and deleting find
            // the team through it.
            const int row = list_->addRow(team.id);
            // The team that the division remembers takes precedence over the row that was selected
            // before.
            if (team.id == division.selectedTeam) select = row;
            addToTotals(totals, team.current);
        }
    }
    const int count = list_->count();
    // places holds the number of promotion places in its high byte and of demotion places in its
    // low byte. With 0x0203 and 20 teams, rows 0 and 1 are promoted and rows 17 to 19 demoted.
    // Without a division it is 0: no row is below 0 or at or beyond the count, so neither band is
    // drawn.
    promotionRows_ = division.places >> 8;
    firstDemotionRow_ = static_cast<std::int16_t>(count - (division.places & 0xFF));

    if (count > 0) {
        // A row number from a longer list is brought back into range: row 7 of a list that now has
        // 5 teams becomes 4, and -1 becomes 0.
        select = std::clamp(select, 0, count - 1);
        list_->setCurrentRow(select);
        setListTopRow(*list_, std::max(top, 0));
        // Makes the database's current team the one highlighted, also when the row had to be
        // moved.
        db_.selectTeam(static_cast<std::uint32_t>(list_->rowData(select)));
    }
    list_->setUpdatesEnabled(true);
    list_->viewport()->update();

    // The totals go through the same function as the cells of a row, so they follow the page and
    // the column definitions in the same way.
    for (int c = 0; c < kColumns; ++c)
        totals_[c]->setText(fromAnsi(StatisticCellText(c, totals, config_, -1, db_.options())));
}

// --- Drawing -----------------------------------------------------------------------------------

bool MainDlg::rowTeam(int row, TeamRecord& team) const {
    db_.pushCursors();
    const bool found = db_.findTeam(static_cast<std::uint32_t>(list_->rowData(row)), team);
    db_.popCursors();
    return found;
}

void MainDlg::drawTeamRow(QPainter& painter, const ListRow& row) {
    const QRect& r = row.rect;
    painter.fillRect(r, colourOf(db_, ColourListBack));
    TeamRecord team;
    if (!rowTeam(row.index, team)) return;

    if (row.index < promotionRows_) painter.fillRect(r, colourOf(db_, ColourPromote));
    if (row.index >= firstDemotionRow_) painter.fillRect(r, colourOf(db_, ColourDemote));
    painter.setPen(colourFromRef(row.enabled ? team.colourNormal : team.colourDisable));
    const int flags = Qt::AlignTop | Qt::TextSingleLine;
    const int left = r.left();
    const int bottom = bottomEdge(r);
    painter.drawText(edgeRect(left, r.top(), left + 20, bottom), Qt::AlignRight | flags,
                     QString::number(row.index + 1));
    // The name is clipped (with an ellipsis) where the first statistics column starts, so a long
    // one never runs under its figures.
    const int nameRight = titles_[0]->x() - list_->x() - 1;
    drawClippedText(painter, edgeRect(left + 25, r.top(), nameRight, bottom), Qt::AlignLeft | flags,
                    fromAnsi(textOf(team.name)));
    for (int c = 0; c < kColumns; ++c) {
        const int x = titles_[c]->x() - list_->x();
        const QString text = fromAnsi(
            StatisticCellText(c, team.current, config_, -1, db_.options(), config_.resultIndicators));
        painter.drawText(edgeRect(x, r.top(), x + titles_[c]->width(), bottom), Qt::AlignRight | flags, text);
    }
    if (row.selected && highlightVisible_) invertRect(painter, r);
}

// "1, Queensbury Town, Games Played 15, ..., Team Points 36": the position, the name and each
// column of the page under the long name of its statistic (the titles are three-letter
// abbreviations, which a screen reader spells out), a count of one side's matches with the side
// before it ("Home Team Points 17"), then the band the row is in.
QString MainDlg::teamRowText(int row) const {
    TeamRecord team;
    if (!rowTeam(row, team)) return {};
    QStringList parts{QString::number(row + 1), fromAnsi(textOf(team.name))};
    const int page = pageOf(config_);
    for (int c = 0; c < kColumns; ++c) {
        const int statistic = config_.statistics[page][c];
        if (statistic <= Statistic::Blank || statistic > Statistic::Last) continue;
        QString heading = fromAnsi(std::string(stringText(Statistic::FirstTextId + statistic).substr(3)));
        if (statistic <= Statistic::GoalDifference && config_.sides[page][c] == SideHome)
            heading.prepend(QStringLiteral("Home "));
        if (statistic <= Statistic::GoalDifference && config_.sides[page][c] == SideAway)
            heading.prepend(QStringLiteral("Away "));
        parts.append(heading + QLatin1Char(' ') +
                     fromAnsi(StatisticCellText(c, team.current, config_, page, db_.options(),
                                                config_.resultIndicators)));
    }
    if (row < promotionRows_) parts.append(QStringLiteral("promotion place"));
    if (row >= firstDemotionRow_) parts.append(QStringLiteral("demotion place"));
    return parts.join(QStringLiteral(", "));
}

// --- Commands ----------------------------------------------------------------------------------

void MainDlg::command(int id) {
    if (id >= SelectorPopup::kFirstCommand) {
        popupChoice_ = id;
        return;
    }
    if (id == HelpButton) {
        showHelp(this, QStringLiteral("Main Dialog"));
        return;
    }
    bool refreshAfter = true;
    {
        BusyState busy(this);
        switch (id) {
        case LeagueSelector:
            selectorPopup(true);
            break;
        case DivisionSelector:
            selectorPopup(false);
            break;
        case LeagueDelete:
            deleteLeague();
            break;
        case DivisionDelete:
            deleteDivision();
            break;
        case TeamDelete:
            deleteTeam();
            break;
        case PreviousPage:
            turnPage(-1);
            break;
        case NextPage:
            turnPage(1);
            break;
        case FileButton:
            fileCommand();
            break;
        case ExitButton:
            exitCommand();
            refreshAfter = false;
            break;
        case LeagueAdd:
            addLeague(db_, this);
            break;
        case LeagueEdit:
            if (editLeague(db_, this)) recalculateAll();
            break;
        case LeagueSeasons: {
            SeasonsDlg dialog(db_, this);
            dialog.run();
            break;
        }
        case DivisionAdd:
            addDivision(db_, this);
            break;
        case DivisionEdit:
            if (editDivision(db_, this)) recalculateAll();
            break;
        case TeamAdd:
            if (addTeam(db_, this)) recalculateAll();
            break;
        case TeamEdit: {
            const int row = list_->currentRow();
            if (editTeam(db_, row >= 0 ? static_cast<std::uint32_t>(list_->rowData(row)) : 0, this))
                recalculateAll();
            break;
        }
        case Logo: {
            SysOptDlg options(db_, settings_, this);
            // The list takes a new list colour at once, the selectors those they share with it.
            connect(&options, &SysOptDlg::colourChanged, this, [this](int colourId) {
                if (colourId < ColourListBack) return;
                list_->setBackground(colourOf(db_, ColourListBack));
                list_->viewport()->update();
                if (colourId != ColourPromote && colourId != ColourDemote) {
                    leagueSelector_->update();
                    divisionSelector_->update();
                }
            });
            if (options.run() == 1) recalculateAll();
            db_.getTableConfig(config_);
            break;
        }
        case FixturesButton: {
            FixtureDlg fixtures(db_, settings_, this);
            if (fixtures.run() == 1) recalculateAll();
            break;
        }
        // A committed schedule replaced fixtures, results included.
        case ScheduleButton: {
            SchedDlg schedule(db_, settings_, this);
            if (schedule.run() == 1) recalculateAll();
            break;
        }
        case PredictButton:
            if (db_.hasOption(EnablePrediction)) predict();
            break;
        // The printed reports enable the controls again without a refresh.
        case SummaryButton:
        case PrintButton:
            if (db_.currentDivision() == 0)
                messageBox(this, 513, StyleInformationOk);
            else
                printReport(this, id == SummaryButton ? summaryPrint(db_) : divisionReportPrint(db_),
                            printerFontFace(settings_));
            refreshAfter = false;
            break;
        default:
            if (id >= FirstRoundRadio && id < FirstRoundRadio + kRounds) {
                selectRound(id - FirstRoundRadio);
                break;
            }
            refreshAfter = false;
            break;
        }
    }
    if (refreshAfter) refresh();
    // The busy state took the focus from the selector whose popup closed: it goes back there.
    if (id == LeagueSelector || id == DivisionSelector) control(id)->setFocus(Qt::PopupFocusReason);
}

// The prediction dialog over the current league's coupons and pools points.
void MainDlg::predict() {
    PredDlg predictions(db_, settings_, 0, currentPoolsPoints(db_), this);
    predictions.run();
}

void MainDlg::selectorPopup(bool leagues) {
    QStringList names;
    // Stays -1, meaning no entry, if the current record does not turn up in the walk.
    int current = -1;
    if (leagues) {
        LeagueRecord league;
        for (bool more = db_.getFirstLeague(league); more; more = db_.getNextLeague(league)) {
            if (league.id == db_.currentLeague()) current = int(names.size());
            names.append(fromAnsi(textOf(league.name)));
        }
    } else {
        DivisionRecord division;
        for (bool more = db_.getFirstDivision(division); more; more = db_.getNextDivision(division)) {
            if (division.id == db_.currentDivision()) current = int(names.size());
            names.append(fromAnsi(textOf(division.name)));
        }
    }
    // With no leagues or divisions there is nothing to choose, and no empty popup is opened.
    if (names.isEmpty()) return;

    QWidget* selector = leagues ? static_cast<QWidget*>(leagueSelector_) : divisionSelector_;
    // Cleared first, so that a popup closed without a choice leaves 0 and not the choice made last
    // time.
    popupChoice_ = 0;
    SelectorPopup popup(
        names, current, [this](int id) { command(id); }, this);
    popup.exec(selector->mapToGlobal(QPoint(0, selector->height())));
    pumpMessages();
    if (popupChoice_ == 0) return;
    // Turns the command id back into a list position: kFirstCommand + 2 is the third name. The
    // record is then fetched by that position, so the names have to be collected in the database's
    // own order.
    const auto index = static_cast<std::uint32_t>(popupChoice_ - SelectorPopup::kFirstCommand);
    if (leagues) {
        LeagueRecord league;
        if (db_.getLeague(index, league)) db_.selectLeague(league.id);
    } else {
        DivisionRecord division;
        if (db_.getDivision(index, division)) db_.selectDivision(division.id);
    }
}

void MainDlg::deleteLeague() {
    // The current id is also looked up, since a number other than 0 may belong to a league that no
    // longer exists.
    if (db_.currentLeague() == 0 || db_.findLeague(db_.currentLeague()) < 0) {
        messageBox(this, 3003, StyleExclamationOk);
        return;
    }
    if (messageBox(this, 1005, StyleQuestionYesNoDefaultNo) != ResultYes) return;
    // No successor is chosen here; the refresh after the command finds the id missing and moves to
    // the first league.
    db_.deleteLeague(db_.currentLeague());
}

void MainDlg::deleteDivision() {
    if (db_.currentDivision() == 0 || db_.findDivision(db_.currentDivision()) < 0) {
        messageBox(this, 3004, StyleExclamationOk);
        return;
    }
    if (messageBox(this, 1006, StyleQuestionYesNoDefaultNo) != ResultYes) return;
    // As with a league, showSelectors() picks the division that becomes current.
    db_.deleteDivision(db_.currentDivision());
}

// The team of the selected row goes, its home field first; the row below moves up into the
// selection.
void MainDlg::deleteTeam() {
    const int row = list_->currentRow();
    if (row < 0) {
        messageBox(this, 3005, StyleExclamationOk);
        return;
    }
    const auto id = static_cast<std::uint32_t>(list_->rowData(row));
    if (!confirmTeamDeletion(id)) return;
    deleteTeamWithField(db_, id);
    TeamRecord team;
    const std::uint32_t remaining = db_.teamCount();
    if (remaining > 0 && db_.getTeam(std::min<std::uint32_t>(row, remaining - 1), team))
        db_.selectTeam(team.id);
    recalculateAll();
}

// The question names the team and what becomes of its fixtures, which stay in the league.
bool MainDlg::confirmTeamDeletion(std::uint32_t id) {
    TeamRecord team;
    const QString name = db_.findTeam(id, team) ? fromAnsi(textOf(team.name)) : QStringLiteral("???");
    int fixtures = 0;
    MatchDayRecord day;
    for (std::uint32_t d = 0; db_.getMatchDay(d, day); ++d) {
        FixtureRecord fixture;
        for (std::uint32_t k = 0; db_.getFixture(day.date, k, fixture); ++k)
            if (fixture.homeTeam == id || fixture.awayTeam == id) ++fixtures;
    }
    const QString detail =
        fixtures == 0 ? QStringLiteral("%1 has no fixtures.").arg(name)
                      : QStringLiteral("%1 plays in %2 fixture(s) of the league: they stay, with \"???\" in its "
                                       "place, until you delete them.")
                            .arg(name)
                            .arg(fixtures);
    return messageBoxWithDetail(this, 1007, StyleQuestionYesNoDefaultNo, detail) == ResultYes;
}

void MainDlg::turnPage(int step) {
    db_.getTableConfig(config_);
    // Adding the number of pages keeps the sum from going negative, as % would keep the sign: from
    // page index 0 one step back gives (0 - 1 + 8) % 8 = 7, and from 7 one step on gives 16 % 8 =
    // 0.
    config_.currentPage = static_cast<std::int16_t>((pageOf(config_) + step + kTablePages) % kTablePages);
    // The page goes into the database because refresh() reads the configuration from there again.
    db_.putTableConfig(config_);
}

void MainDlg::selectRound(int round) {
    // The round is set before the recalculation, which works on the database. Both ends of the
    // statistics window stay as the user chose them.
    db_.setCurrentRound(round);
    StatBarDlg bar(this);
    recalculate(db_, kKeepWindowDate, kKeepWindowDate, bar);
}

void MainDlg::recalculateAll() {
    StatBarDlg bar(this);
    // Unlike a change of round, this resets both ends of the statistics window, so dates picked by
    // the user do not outlast an edit that calls for it.
    recalculate(db_, kResetWindowDate, kResetWindowDate, bar);
}

// "File": load another data file, or save the database under another name (either name becomes
// the data file from then on), or publish the league's web site.
void MainDlg::fileCommand() {
    FileDlg dialog(this, fileNameText(hostPath(keeper_.fileName())), QStringLiteral("Data Files (*.STK *.stk)"), true);
    const int result = dialog.run();
    if (result == FileDlg::PublishButton) {
        publishLeagueSite(this, db_, settings_);
        return;
    }
    if (result == FileDlg::LoadButton) keeper_.loadOther(fileNameBytes(dialog.fileName()));
    if (result == FileDlg::SaveButton) keeper_.saveUnder(fileNameBytes(dialog.fileName()));
}

// --- Team list ---------------------------------------------------------------------------------

void MainDlg::rowPicked(int row) {
    if (row < 0 || row >= list_->count()) return;
    db_.selectTeam(static_cast<std::uint32_t>(list_->rowData(row)));
    // With the option on, clicks on one row show and hide the highlight in turn: the first click
    // on row 3 shows it, the second hides it and the third shows it again. A click on another row
    // shows it.
    if (row == lastClickedRow_ && db_.hasOption(ListHighlightToggle))
        highlightVisible_ = !highlightVisible_;
    else
        highlightVisible_ = true;
    // The highlight can change while the selection does not, so the row has to be repainted
    // explicitly.
    invalidateListRow(*list_, row);
    lastClickedRow_ = row;
    if (db_.hasOption(AutoScrollLists)) autoScrollList(*list_, db_.hasOption(AutoMoveCursor));
}

// The team review of the selected row's team.
void MainDlg::rowDoubleClicked() {
    highlightVisible_ = true;
    // Forgets the clicked row, so that the next single click on it counts as a first click and
    // does not hide the highlight.
    lastClickedRow_ = kNoRow;
    const int row = list_->currentRow();
    if (row < 0) return;
    invalidateListRow(*list_, row);
    {
        BusyState busy(this);
        TeamRvwDlg review(db_, static_cast<std::uint32_t>(list_->rowData(row)), this);
        review.run();
    }
    // After the block, so that the busy state has ended; the review may have changed what the
    // table shows.
    refresh();
}

// --- The window's surface ----------------------------------------------------------------------

void MainDlg::mousePressEvent(QMouseEvent* event) {
    if (isSurfacePress(*this, *event)) surfaceClick(event->position().toPoint());
    QDialog::mousePressEvent(event);
}

void MainDlg::surfaceClick(const QPoint& pos) {
    if (!buttons_[0]->isEnabled()) return; // a command is running
    if (startDate_->geometry().contains(pos) || endDate_->geometry().contains(pos)) {
        // A press in neither the start nor the end label falls through to copying the table; of
        // the two labels, the one that is not the start is the end.
        pickWindowDate(startDate_->geometry().contains(pos));
        return;
    }
    copyDivisionTables();
}

// The calendar opens on the league's first (last) match day; the date picked becomes that end of
// the statistics window.
void MainDlg::pickWindowDate(bool start) {
    {
        BusyState busy(this);
        const auto picked = pickDate(db_, this, start ? firstMatchDay(db_) : lastMatchDay(db_));
        if (!picked) return;
        StatBarDlg bar(this);
        recalculate(db_, start ? *picked : kKeepWindowDate, start ? kKeepWindowDate : *picked, bar);
    }
    refresh();
}

// The division tables as text, to the clipboard and/or a file chosen in the copy dialog.
void MainDlg::copyDivisionTables() {
    BusyState busy(this);
    // The text is made by the callback from the page range in the settings it is given, so the
    // window does not need to know the choices of the copy dialog.
    copyReportFromWindow(this, db_, ReportDivisionTables, [this](const CopySettingsRecord& settings) {
        return divisionTablesText(db_, settings.firstPage, settings.lastPage);
    });
}

} // namespace goalvane
