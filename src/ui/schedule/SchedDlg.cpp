#include "ui/schedule/SchedDlg.h"

#include "base/Prompter.h"
#include "base/SettingsFile.h"
#include "base/StringTable.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "print/PrinterFontFace.h"
#include "reports/SchedulePrint.h"
#include "schedule/ScheduleBars.h"
#include "ui/help/HelpWindow.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/print/PrintRunner.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/Framed.h"
#include "ui/widgets/ListText.h"
#include "ui/widgets/OwnerDrawList.h"
#include "ui/widgets/PixelDrawing.h"
#include "ui/widgets/StatBarDlg.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>

namespace goalvane {

namespace {

constexpr int kInappropriateTeamCount = 2004;
constexpr int kDateAfterTheLast = 3020;
constexpr int kLineHeight = 16;
constexpr int kListFontPixels = 12;
// Where the weeks of a team's pattern start (a longer name ends in an ellipsis there, so that the
// weeks keep their room in a window as wide as the main window), and where the second team's
// name, the week and the round stand in a match line at the least: wider with a font whose long
// names need more.
constexpr int kPatternX = 130;
constexpr int kAwayX = 130;
constexpr int kWeekX = 2 * kAwayX;
// buildControls() uses this and kMatchLineWidth as distances from kWeekX: the round starts 280 -
// 260 = 20 pixels after the week, and the line ends 300 - 260 = 40 pixels after it.
constexpr int kRoundX = 280;
constexpr int kMatchLineWidth = 300;
constexpr int kNameGap = 6;
// The least room for the weeks of a pattern.
constexpr int kLeastPatternWidth = 100;
constexpr int kBarHeight = 14;

constexpr int kLineText = Qt::AlignVCenter | Qt::TextSingleLine;

// An owner-drawn control: a painter function draws all of it.
class PaintedControl final : public QWidget {
public:
    using Painter = std::function<void(QPainter&, const QRect&, bool enabled)>;
    PaintedControl(Painter painter, QWidget* parent) : QWidget(parent), painter_(std::move(painter)) {
        // The height is fixed and the width stretches, so the painters work out the weeks' places
        // from the width they are given.
        setFixedHeight(kBarHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter_(painter, rect(), isEnabled());
    }

private:
    Painter painter_;
};

QColor textColour(const DataOps& db, bool enabled) {
    return colourOf(db, enabled ? ColourListNormal : ColourListDisable);
}

} // namespace

// Makes only an empty window. The session and the controls come with initialise(), and command()
// does nothing until there is a session.
SchedDlg::SchedDlg(DataOps& db, SettingsFile& settings, QWidget* owner)
    : QDialog(owner), db_(db), settings_(settings) {
    setObjectName(QStringLiteral("SchedDlg"));
    setWindowTitle(QStringLiteral("Fixture Scheduling Dialog"));
}

SchedDlg::~SchedDlg() = default;

// --- Controls ----------------------------------------------------------------------------------

void SchedDlg::buildControls() {
    QFont listFont = font();
    listFont.setPixelSize(kListFontPixels);
    const int nameColumn = std::max(kAwayX, longNameWidth(QFontMetrics(listFont)) + kNameGap);
    columns_ = {kPatternX, nameColumn, 2 * nameColumn, 2 * nameColumn + (kRoundX - kWeekX),
                2 * nameColumn + (kMatchLineWidth - kWeekX)};

    divisions_ = named(new QComboBox(this), DivisionCombo);
    connect(divisions_, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_) command(DivisionCombo);
    });

    auto* display = new QGroupBox(QStringLiteral("Display"), this);
    fixtureDateRadio_ =
        sendsCommand(this, new QRadioButton(QStringLiteral("Fixture Date"), display), FixtureDateRadio);
    teamsRadio_ = sendsCommand(this, new QRadioButton(QStringLiteral("Teams"), display), TeamsRadio);
    auto* radios = new QHBoxLayout(display);
    radios->addWidget(fixtureDateRadio_);
    radios->addWidget(teamsRadio_);

    auto* top = new QHBoxLayout;
    top->addWidget(framed(QStringLiteral("Division"), divisions_, this), 1);
    top->addWidget(display);

    schedule_ = named(new OwnerDrawList(this), ScheduleList);
    schedule_->setFont(listFont);
    schedule_->setRowHeight(kLineHeight);
    schedule_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    schedule_->setRowPainter(
        [this](QPainter& painter, const ListRow& row) { drawScheduleItem(painter, row); });
    schedule_->setRowText([this](int row) { return scheduleItemText(row); });
    connect(schedule_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || !session_) return;
        session_->select(row);
        rebuildMatchList();
    });
    connect(schedule_, &QListWidget::itemDoubleClicked, this, [this] { command(ScheduleList); });
    // Return or Space on a week dates it as the double-click does (Return does not leave).
    schedule_->setKeyHandler([this](const QKeyEvent& event) {
        if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter && event.key() != Qt::Key_Space)
            return false;
        command(ScheduleList);
        return true;
    });
    schedule_->setMinimumWidth(columns_.pattern + kLeastPatternWidth + 2 * schedule_->frameWidth() +
                               schedule_->verticalScrollBar()->sizeHint().width());

    matchList_ = named(new OwnerDrawList(this), MatchList);
    matchList_->setFont(listFont);
    matchList_->setRowHeight(kLineHeight);
    matchList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    matchList_->setRowPainter([this](QPainter& painter, const ListRow& row) { drawMatchItem(painter, row); });
    matchList_->setRowText([this](int row) { return matchItemText(row); });
    matchList_->setMinimumWidth(columns_.lineWidth + 2 * matchList_->frameWidth() +
                                matchList_->verticalScrollBar()->sizeHint().width());

    // The week scale and the run bars stand under the schedule list, their weeks in line with
    // those of the teams' patterns.
    auto* bars = new QGridLayout;
    bars->setContentsMargins(0, 0,
                             schedule_->frameWidth() + schedule_->verticalScrollBar()->sizeHint().width(), 0);
    bars->setColumnMinimumWidth(0, schedule_->frameWidth() + columns_.pattern);
    bars->setVerticalSpacing(2);
    const struct {
        int id;
        const char* caption;
    } barDefs[] = {{WeekScale, "Week"}, {HomeBar, "Home"}, {AwayBar, "Away"}};
    for (int i = 0; i < 3; ++i) {
        const int id = barDefs[i].id;
        auto* bar = named(new PaintedControl(
                              [this, id](QPainter& painter, const QRect& rect, bool enabled) {
                                  if (id == WeekScale)
                                      drawWeekScale(painter, rect, enabled);
                                  else
                                      drawRunBar(painter, rect, id == HomeBar);
                              },
                              this),
                          id);
        bars_.push_back(bar);
        bars->addWidget(new QLabel(QString::fromLatin1(barDefs[i].caption), this), i, 0);
        bars->addWidget(bar, i, 1);
    }

    auto* scheduleColumn = new QVBoxLayout;
    scheduleColumn->addWidget(schedule_, 1);
    scheduleColumn->addLayout(bars);
    auto* lists = new QHBoxLayout;
    lists->addLayout(scheduleColumn, 3);
    lists->addWidget(matchList_, 2);

    auto* buttons = new QHBoxLayout;
    const struct {
        int id;
        const char* caption;
    } buttonDefs[] = {{ScheduleButton, "Schedule"},
                      {OptimiseButton, "Optimise"},
                      {PrintButton, "Print"},
                      {HelpButton, "Help"},
                      {ReturnButton, "Return"}};
    for (const auto& def : buttonDefs) {
        if (def.id == ReturnButton) buttons->addStretch();
        QPushButton* button = commandButton(this, def.id, QString::fromLatin1(def.caption));
        if (def.id == ReturnButton) makeDefault(button);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
}

// --- Opening -----------------------------------------------------------------------------------

int SchedDlg::run() {
    // exec() returns the value that leave() gives to done(), so a caller sees 2 both for a session
    // that could not be opened and for one left without a commit.
    if (!initialise()) return 2;
    return exec();
}

bool SchedDlg::initialise() {
    session_ = ScheduleSession::open(db_, settings_.readString("Files", "HomeDir", "./"));
    if (!session_) {
        // The dialog is not on screen at this point, so the message goes to the owner's window.
        messageBox(parentWidget(), kUnableToOpenFile, StyleExclamationOk);
        return false;
    }
    // Nothing is built until the session is open. The steps after this need both: fillDivisions()
    // writes to the combo box, and refreshLists() uses the session and both lists without checking
    // them.
    buildControls();
    // As large as the main window, which moves along with it.
    placeFullSize(this);
    keepOwnerAlong(this);
    fillDivisions();
    fixtureDateRadio_->setChecked(true);
    refreshLists();
    // "Return" is disabled along with the rest, so reject() ignores Escape until the first
    // schedule has been made.
    enableChildren(this, false);
    // The timer fires from the event loop that exec() starts, so progress and questions appear
    // over a dialog already shown. With this as its context, the call is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(kStartDelayMs, this, [this] { startSchedule(); });
    return true;
}

void SchedDlg::fillDivisions() {
    filling_ = true;
    divisions_->clear();
    DivisionRecord division;
    for (bool more = db_.getFirstDivision(division); more; more = db_.getNextDivision(division)) {
        // The id is stored as a std::uint32_t, the type that changeDivision() reads back.
        divisions_->addItem(fromAnsi(textOf(division.name)), QVariant::fromValue(std::uint32_t(division.id)));
        // The item just added is the last one: after the third division count() is 3 and the index
        // 2. If no id matches, the first division stays selected.
        if (division.id == db_.currentDivision()) divisions_->setCurrentIndex(divisions_->count() - 1);
    }
    // filling_ is a flag and not a count, so one refill must not run inside another: the inner one
    // would clear it too early.
    filling_ = false;
}

void SchedDlg::startSchedule() {
    {
        // Locals are destroyed in reverse order, so busy, declared first, outlasts the progress
        // window and the prompter. The lists are refreshed while it still holds.
        BusyState busy(this);
        StatBarDlg progress(this);
        QtPrompter prompter(this);
        session_->start(progress, prompter);
        refreshLists();
    }
}

// --- Commands ----------------------------------------------------------------------------------

void SchedDlg::command(int id) {
    if (!session_) return;
    switch (id) {
    case DivisionCombo:
        changeDivision();
        break;
    case FixtureDateRadio:
        setDisplay(ScheduleDisplay::FixtureDate);
        break;
    case TeamsRadio:
        setDisplay(ScheduleDisplay::Teams);
        break;
    case ScheduleList:
        chooseWeekDate();
        break;
    case ScheduleButton:
    // The braces are required: without them the later case labels would jump past the
    // initialisation of these objects, which C++ does not allow.
    case OptimiseButton: {
        BusyState busy(this);
        StatBarDlg progress(this);
        QtPrompter prompter(this);
        if (id == ScheduleButton)
            session_->reschedule(progress, prompter);
        else
            session_->optimise(progress, prompter);
        refreshLists();
        break;
    }
    case ReturnButton:
        leave();
        break;
    case HelpButton:
        showHelp(this, QStringLiteral("Fixture Scheduling Dialog"));
        break;
    case PrintButton:
        printSchedule();
        break;
    default:
        break;
    }
}

// While a command runs (and until the first schedule is made) "Return" is disabled, and so is
// leaving by the keyboard or the window's close button.
void SchedDlg::reject() {
    // QDialog::reject() is not called, so the dialog stays open unless leave() ends it with
    // done(). When the button is missing or disabled, the request is simply dropped.
    if (QWidget* returnButton = findChild<QWidget*>(controlName(ReturnButton));
        returnButton && returnButton->isEnabled())
        command(ReturnButton);
}

void SchedDlg::leave() {
    // The inner block ends BusyState before done() closes the dialog. A false answer from
    // offerCommitOnLeaving() keeps the dialog open; the session's committed() then decides between
    // the results 1 and 2.
    bool leaving = false;
    {
        BusyState busy(this);
        QtPrompter prompter(this);
        leaving = session_->offerCommitOnLeaving(prompter);
    }
    if (leaving) done(session_->committed() ? 1 : 2);
}

// The match schedule in "Fixture Date" mode, the team schedule in "Teams" mode.
void SchedDlg::printSchedule() {
    // The record is zeroed first because the result of findDivision() is not looked at, and the
    // name is read from the record in either case.
    DivisionRecord division{};
    db_.findDivision(db_.currentDivision(), &division);
    const std::optional<PrintReport> report =
        schedulePrint(*session_, std::string(textOf(division.name)), db_.hasOption(MultiRound));
    if (!report) {
        messageBox(parentWidget() ? parentWidget() : this, kInappropriateTeamCount, StyleExclamationOk);
        return;
    }
    // BusyState begins only after the early return, so the message above is shown without it.
    BusyState busy(this);
    printReport(this, *report, printerFontFace(settings_));
}

void SchedDlg::changeDivision() {
    // Reads the id that fillDivisions() stored with the item. With no item selected, the empty
    // QVariant converts to 0.
    const std::uint32_t divisionId = divisions_->currentData().value<std::uint32_t>();
    {
        BusyState busy(this);
        StatBarDlg progress(this);
        QtPrompter prompter(this);
        session_->changeDivision(divisionId, progress, prompter);
        refreshLists();
    }
}

void SchedDlg::setDisplay(ScheduleDisplay display) {
    // The session changes first, because the rebuilt list takes its row count and selection from
    // it: rows are weeks in one mode and teams in the other. The radio button is set as well, for
    // a command() that did not come from a click.
    session_->setDisplay(display);
    (display == ScheduleDisplay::FixtureDate ? fixtureDateRadio_ : teamsRadio_)->setChecked(true);
    refreshLists();
}

// In "Fixture Date" mode a double-clicked week takes a date from the calendar, opened at the
// week's date (or a week after the previous one's), and the round current when it is picked.
// The keys go back to the list of weeks afterwards.
void SchedDlg::chooseWeekDate() {
    if (session_->display() != ScheduleDisplay::FixtureDate || session_->itemCount() == 0) return;
    const int week = session_->selected() + 1;
    std::optional<PackedDate> picked;
    {
        BusyState busy(this);
        picked = pickDate(db_, this, session_->proposedDate(week));
    }
    schedule_->setFocus();
    if (!picked) return;
    if (!session_->setWeekDate(week, *picked)) messageBox(this, kDateAfterTheLast, StyleStopOk);
    refreshLists();
}

// --- The lists and bars ------------------------------------------------------------------------

void SchedDlg::refreshLists() {
    rebuildScheduleList();
    rebuildMatchList();
    for (QWidget* bar : bars_) bar->update();
    QStringList weeks;
    for (int week = 1; session_ && week <= session_->scheduler().weekCount(); ++week) weeks.append(QString::number(week));
    findChild<QWidget*>(controlName(WeekScale))->setAccessibleName(QStringLiteral("Weeks ") + weeks.join(QStringLiteral(", ")));
    findChild<QWidget*>(controlName(HomeBar))->setAccessibleName(runBarText(true));
    findChild<QWidget*>(controlName(AwayBar))->setAccessibleName(runBarText(false));
}

// The longest run that a run bar draws: "Longest home run: 4 weeks, weeks 3 to 6".
QString SchedDlg::runBarText(bool home) const {
    const QString side = home ? QStringLiteral("home") : QStringLiteral("away");
    if (!session_) return QStringLiteral("Longest %1 run").arg(side);
    const LongestRuns& runs = session_->scheduler().runs();
    const int start = home ? runs.homeStart : runs.awayStart;
    const int end = home ? runs.homeEnd : runs.awayEnd;
    if (end <= start) return QStringLiteral("Longest %1 run: none").arg(side);
    return QStringLiteral("Longest %1 run: %2 weeks, weeks %3 to %4").arg(side).arg(end - start).arg(start + 1).arg(end);
}

void SchedDlg::rebuildScheduleList() {
    filling_ = true;
    // The position is kept because clear() loses it and setCurrentRow() may scroll to the selected
    // row. It is therefore restored last, and setValue() holds it within the range if the list has
    // become shorter.
    const int top = schedule_->verticalScrollBar()->value();
    schedule_->setUpdatesEnabled(false);
    schedule_->clear();
    schedule_->setBackground(colourOf(db_, ColourListBack));
    for (int i = 0; i < session_->itemCount(); ++i) schedule_->addRow(i);
    if (schedule_->count() > 0) schedule_->setCurrentRow(session_->selected());
    schedule_->verticalScrollBar()->setValue(top);
    schedule_->setUpdatesEnabled(true);
    filling_ = false;
}

void SchedDlg::rebuildMatchList() {
    // matches_ is replaced before the rows are made, since each row's number is an index into it.
    // filling_ is not needed here: this class connects nothing to the match list's signals.
    matches_ = matchItems(*session_);
    matchList_->setUpdatesEnabled(false);
    matchList_->clear();
    matchList_->setBackground(colourOf(db_, ColourListBack));
    for (std::size_t i = 0; i < matches_.size(); ++i) matchList_->addRow(qint64(i));
    if (matchList_->count() > 0) matchList_->setCurrentRow(0);
    matchList_->setUpdatesEnabled(true);
}

void SchedDlg::drawScheduleItem(QPainter& painter, const ListRow& row) const {
    const Scheduler& scheduler = session_->scheduler();
    const QRect& r = row.rect;
    painter.fillRect(r, colourOf(db_, ColourListBack));
    painter.setPen(textColour(db_, row.enabled));
    const int left = r.left() + 2;
    if (session_->display() == ScheduleDisplay::FixtureDate) {
        painter.drawText(edgeRect(left, r.top(), rightEdge(r), bottomEdge(r)), Qt::AlignLeft | kLineText,
                         fromAnsi(weekItemText(scheduler, row.index + 1)));
    } else {
        // The row number is used as a team index without a check, so the list must be rebuilt
        // whenever the display or the number of teams changes.
        const ScheduleTeam& team = scheduler.teams()[std::size_t(row.index)];
        drawClippedText(painter, edgeRect(left, r.top(), r.left() + columns_.pattern - 2, bottomEdge(r)),
                        Qt::AlignLeft | kLineText, fromAnsi(team.name));
        const int weeks = scheduler.weekCount();
        // The weeks share what is left of the row after the name. In a row from 0 to 500 with the
        // pattern at 130, width is 370, and the cells' offsets count from x = 130.
        const int width = rightEdge(r) - (r.left() + columns_.pattern);
        // A pattern shorter than the season stops the loop early, and the remaining weeks stay in
        // the background colour.
        for (int w = 0; w < weeks && w < int(team.pattern.size()); ++w) {
            const PixelRange cell = weekCell(width, weeks, w);
            const int x = r.left() + columns_.pattern;
            // Only 'H' gives the home colour and any other character the away colour, so "HAH" is
            // drawn home, away, home. The space above and below keeps the blocks of neighbouring
            // rows apart.
            painter.fillRect(
                edgeRect(x + cell.left, r.top() + 2, x + cell.right, bottomEdge(r) - 3),
                colourOf(db_, team.pattern[std::size_t(w)] == 'H' ? ColourHomeWin : ColourAwayWin));
        }
    }
    // Inverting comes last so that it takes in the text and the blocks already drawn.
    if (row.selected) invertRect(painter, r);
}

void SchedDlg::drawMatchItem(QPainter& painter, const ListRow& row) const {
    const QRect& r = row.rect;
    painter.fillRect(r, colourOf(db_, ColourListBack));
    // The background is filled before this check, so a row with no match behind it is still
    // painted, as an empty line.
    if (row.index < 0 || std::size_t(row.index) >= matches_.size()) return;
    const MatchItem& match = matches_[std::size_t(row.index)];
    const std::vector<ScheduleTeam>& teams = session_->scheduler().teams();
    const QColor text = textColour(db_, row.enabled);
    const bool teamsMode = session_->display() == ScheduleDisplay::Teams;
    // In "Teams" mode the selected team stands out from its opponents.
    const auto teamColour = [&](int team) {
        // Outside "Teams" mode selected() is the row of a week, so comparing it with a team's
        // index would colour teams at random.
        if (!teamsMode) return text;
        return colourOf(db_, team == session_->selected() ? ColourHomeWin : ColourAwayWin);
    };
    const int x = r.left() + 2;
    const int top = r.top();
    const int bottom = bottomEdge(r);
    painter.setPen(teamColour(match.home));
    // Each name is clipped kNameGap short of the next column. With the smallest columns the home
    // name has x to x + 124, the away name x + 130 to x + 254, and the week starts at x + 260.
    drawClippedText(painter, edgeRect(x, top, x + columns_.away - kNameGap, bottom),
                    Qt::AlignLeft | kLineText, fromAnsi(teams[std::size_t(match.home)].name));
    painter.setPen(teamColour(match.away));
    drawClippedText(painter, edgeRect(x + columns_.away, top, x + columns_.week - kNameGap, bottom),
                    Qt::AlignLeft | kLineText, fromAnsi(teams[std::size_t(match.away)].name));
    painter.setPen(text);
    painter.drawText(edgeRect(x + columns_.week, top, x + columns_.round, bottom), Qt::AlignLeft | kLineText,
                     fromAnsi(weekNumberText(match.week)));
    painter.drawText(edgeRect(x + columns_.round, top, rightEdge(r), bottom), Qt::AlignLeft | kLineText,
                     QString::number(match.round));
    if (row.selected) invertRect(painter, r);
}

// A week as its row reads, or a team and its pattern of home and away weeks, "H A H H A".
QString SchedDlg::scheduleItemText(int row) const {
    if (!session_) return {};
    const Scheduler& scheduler = session_->scheduler();
    if (session_->display() == ScheduleDisplay::FixtureDate) return fromAnsi(weekItemText(scheduler, row + 1));
    if (row < 0 || std::size_t(row) >= scheduler.teams().size()) return {};
    const ScheduleTeam& team = scheduler.teams()[std::size_t(row)];
    QStringList weeks;
    for (const char venue : team.pattern) weeks.append(QString(QLatin1Char(venue)));
    return fromAnsi(team.name) + QStringLiteral(", ") + weeks.join(QLatin1Char(' '));
}

// "Ashford Town v Kingsmoor, week 3, round 1".
QString SchedDlg::matchItemText(int row) const {
    if (!session_ || row < 0 || std::size_t(row) >= matches_.size()) return {};
    const MatchItem& match = matches_[std::size_t(row)];
    const std::vector<ScheduleTeam>& teams = session_->scheduler().teams();
    return QStringLiteral("%1 v %2, week %3, round %4")
        .arg(fromAnsi(teams[std::size_t(match.home)].name), fromAnsi(teams[std::size_t(match.away)].name),
             fromAnsi(weekNumberText(match.week)))
        .arg(match.round);
}

void SchedDlg::drawWeekScale(QPainter& painter, const QRect& rect, bool enabled) const {
    painter.fillRect(rect, colourFromRef(kScheduleBarBack));
    const int weeks = session_ ? session_->scheduler().weekCount() : 0;
    QFont small = painter.font();
    small.setPixelSize(kBarHeight - 4);
    painter.setFont(small);
    const QColor text = textColour(db_, enabled);
    // Where a digit does not fit a week's cell (a season of many teams), every fifth week is
    // numbered, or every tenth where even that is crowded, centred on its cell and free to use the
    // unnumbered cells beside it.
    const int cellWidth = weeks > 0 ? rect.width() / weeks : 0;
    const int digit = painter.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int step = digit + 2 <= cellWidth ? 1 : 2 * digit + 2 <= 5 * cellWidth ? 5 : 10;
    for (int i = 0; i < weeks; ++i) {
        const PixelRange cell = weekCell(rect.width(), weeks, i);
        painter.setPen(text);
        if (step == 1) {
            painter.drawText(edgeRect(cell.left, rect.top(), cell.right, bottomEdge(rect)), Qt::AlignCenter,
                             QString::number(weekScaleLabel(i)));
        } else if ((i + 1) % step == 0) {
            const int centre = (cell.left + cell.right) / 2;
            const int half = step * (cell.right - cell.left) / 2;
            painter.drawText(edgeRect(centre - half, rect.top(), centre + half, bottomEdge(rect)), Qt::AlignCenter,
                             QString::number(i + 1));
        }
        if (i > 0) drawLineTo(painter, cell.left, rect.top(), cell.left, rect.top() + 3, text);
    }
}

void SchedDlg::drawRunBar(QPainter& painter, const QRect& rect, bool home) const {
    painter.fillRect(rect, colourFromRef(kScheduleBarBack));
    if (!session_) return;
    const Scheduler& scheduler = session_->scheduler();
    const LongestRuns& runs = scheduler.runs();
    const int start = home ? runs.homeStart : runs.awayStart;
    const int end = home ? runs.homeEnd : runs.awayEnd;
    // A run goes from start up to but not including end, so start 4 and end 7 make a run of 3
    // weeks. When end is not past start there is no run, and the bar stays empty.
    if (end <= start) return;
    const PixelRange bar = runBar(rect.width(), scheduler.weekCount(), start, end);
    // The length alone picks the colour, and a pixel of background stays visible above and below
    // the bar.
    painter.fillRect(edgeRect(bar.left, rect.top() + 1, bar.right, bottomEdge(rect) - 1),
                     colourFromRef(runBarColour(end - start)));
}

} // namespace goalvane
