#include "ui/predict/PredDlg.h"

#include "base/NumberText.h"
#include "base/Prompter.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/StatisticCellText.h"
#include "predict/CouponClicks.h"
#include "predict/PredictionColours.h"
#include "predict/PredictionReport.h"
#include "print/PrinterFontFace.h"
#include "reports/PredictionsPrint.h"
#include "ui/exchange/CopyReportFromWindow.h"
#include "ui/fixtures/FixtureClickRules.h"
#include "ui/fixtures/MatchRvwDlg.h"
#include "ui/help/HelpWindow.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/SurfacePress.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/predict/BacktestDlg.h"
#include "ui/predict/GraphDlg.h"
#include "ui/predict/PermCfgDlg.h"
#include "ui/predict/PredCfgDlg.h"
#include "ui/predict/PredictionBar.h"
#include "ui/predict/StatsDlg.h"
#include "ui/print/PrintRunner.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/ListMessageForwarder.h"
#include "ui/widgets/ListOps.h"
#include "ui/widgets/ListText.h"
#include "ui/widgets/OwnerDrawList.h"
#include "ui/widgets/PixelDrawing.h"
#include "ui/widgets/SpokenText.h"
#include "ui/widgets/TickBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace goalvane {

namespace {

constexpr int kNoFixtureSelected = 3006;
constexpr int kConfirmCalculate = 1010;
constexpr int kConfirmClear = 1011;
constexpr int kLineHeight = 16;
constexpr int kListFontPixels = 12;
constexpr int kLineWidth = 592; // the prediction bar ends at 590
constexpr int kLineText = Qt::AlignVCenter | Qt::TextSingleLine;

// The pixel columns of a coupon line.
constexpr PixelSpan kCoupon{0, 22};
// The home goals are right-aligned up to 308 and the away goals left-aligned from 317, so the dash
// between them stays in place however many digits the score has.
constexpr PixelSpan kHomeGoals{291, 308};
constexpr PixelSpan kScoreDash{310, 315};
constexpr PixelSpan kAwayGoals{317, 335};
constexpr PixelSpan kHomeTeam{156, 286};
constexpr PixelSpan kAwayTeam{338, 468};
constexpr PixelSpan kResultBox{468, 525};
constexpr PixelSpan kPredictionBar{532, 590};
constexpr std::uint32_t kUnplayedBox = 0xC0C0C0;

// Columns count from the row's left edge, not from the widget's: in a row that starts at 4,
// kHomeGoals covers 295 to 312. Top and bottom are those of the row.
QRect span(const QRect& row, PixelSpan columns) {
    return edgeRect(row.left() + columns.left, row.top(), row.left() + columns.right, bottomEdge(row));
}

// The minimum width has room for three digits and a decimal, which keeps the columns of figures
// from shifting as the numbers change.
QLabel* figure(QDialog* dialog, int id) {
    auto* label = named(new QLabel(dialog), id);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(dialog->fontMetrics().horizontalAdvance(QStringLiteral("000.0")));
    return label;
}

QLabel* caption(QDialog* dialog, const char* text) {
    return new QLabel(QString::fromLatin1(text), dialog);
}

QString dashOr(int value, int decimals) {
    return fromAnsi(numberOrDash(value, decimals, false));
}

} // namespace

// Sets up the controls without filling them. Rows and figures appear with initialise(), which
// run() calls before showing the dialog.
PredDlg::PredDlg(DataOps& db, SettingsFile& settings, PackedDate date, const PoolsPoints& poolsPoints,
                 QWidget* owner)
    : QDialog(owner), db_(db), settings_(settings), state_(db, poolsPoints) {
    setObjectName(QStringLiteral("PredDlg"));
    state_.setDate(date);
    buildControls();
}

PredDlg::~PredDlg() = default;

// --- Controls ----------------------------------------------------------------------------------

void PredDlg::buildControls() {
    QFont listFont = font();
    listFont.setPixelSize(kListFontPixels);
    list_ = named(new OwnerDrawList(this), CouponList);
    list_->setFont(listFont);
    list_->setRowHeight(kLineHeight);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setRowPainter([this](QPainter& painter, const ListRow& row) { drawCouponItem(painter, row); });
    list_->setRowText([this](int row) { return couponRowText(row); });
    list_->setAccessibleName(QStringLiteral("Coupon"));
    list_->setMinimumWidth(kLineWidth + 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width());
    ListMessageForwarder::forward(list_, [this](const QMouseEvent& event) { couponListMouse(event); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        if (db_.hasOption(AutoScrollLists)) autoScrollList(*list_, db_.hasOption(AutoMoveCursor));
    });

    // The column figures of the perm, under the letters that flip a column of the selected line.
    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(2);
    columns->setVerticalSpacing(1);
    const struct {
        const char* text;
        int firstId;
        std::array<QLabel*, kColumns>* labels;
    } rows[] = {{"Curr", FirstCount, &counts_},  {"Best", FirstBest, &best_},
                {"From", FirstFrom, &from_},     {"Draws", FirstDraws, &draws_},
                {"Pts", FirstPoints, &points_}};
    for (int i = 0; i < kColumns; ++i) {
        letters_[i] = figure(this, FirstLetter + i);
        letters_[i]->setText(QString(QChar(u'A' + i)));
        QFont bold = letters_[i]->font();
        bold.setBold(true);
        letters_[i]->setFont(bold);
        columns->addWidget(letters_[i], 0, i + 1);
    }
    for (int r = 0; r < int(std::size(rows)); ++r) {
        columns->addWidget(caption(this, rows[r].text), r + 1, 0);
        for (int i = 0; i < kColumns; ++i) {
            (*rows[r].labels)[i] = figure(this, rows[r].firstId + i);
            columns->addWidget((*rows[r].labels)[i], r + 1, i + 1);
        }
    }
    auto* totals = new QGridLayout;
    const struct {
        const char* text;
        int id;
        QLabel** label;
    } totalDefs[] = {{"Pts", PermPoints, &permPoints_},
                     {"Wnd", WindowPoints, &windowPoints_},
                     {"Cpn", CouponPoints, &couponPoints_}};
    for (int t = 0; t < 3; ++t) {
        totals->addWidget(caption(this, totalDefs[t].text), t, 0);
        *totalDefs[t].label = figure(this, totalDefs[t].id);
        totals->addWidget(*totalDefs[t].label, t, 1);
    }

    // The prediction statistics, one column per algorithm under its radio.
    auto* statistics = new QGroupBox(QStringLiteral("Algorithm"), this);
    auto* statisticsGrid = new QGridLayout(statistics);
    statisticsGrid->setVerticalSpacing(1);
    const struct {
        const char* text;
        int firstId;
        std::array<QLabel*, kPredictionAlgorithms>* labels;
    } statRows[] = {{"Hm", FirstHomeCount, &homeCounts_},
                    {"Dr", FirstDrawCount, &drawCounts_},
                    {"Aw", FirstAwayCount, &awayCounts_},
                    {"%Acc", FirstAccuracy, &accuracy_}};
    for (int j = 0; j < kPredictionAlgorithms; ++j) {
        algorithms_[j] = sendsCommand(this, new QRadioButton(QString::number(j + 1), statistics), FirstAlgorithm + j);
        statisticsGrid->addWidget(algorithms_[j], 0, j + 1);
    }
    for (int r = 0; r < 4; ++r) {
        statisticsGrid->addWidget(new QLabel(QString::fromLatin1(statRows[r].text), statistics), r + 1, 0);
        for (int j = 0; j < kPredictionAlgorithms; ++j) {
            auto* label = named(new QLabel(statistics), statRows[r].firstId + j);
            label->setAlignment(Qt::AlignCenter);
            (*statRows[r].labels)[j] = label;
            statisticsGrid->addWidget(label, r + 1, j + 1);
        }
    }

    auto* permBox = new QGroupBox(QStringLiteral("Perm"), this);
    auto* permLayout = new QHBoxLayout(permBox);
    for (int k = 0; k < kPermCount; ++k) {
        perms_[k] = sendsCommand(this, new QRadioButton(QString::number(k + 1), permBox), FirstPerm + k);
        permLayout->addWidget(perms_[k]);
    }
    auto* side = new QVBoxLayout;
    side->addWidget(statistics);
    side->addWidget(permBox);
    side->addStretch();

    auto* figures = new QHBoxLayout;
    figures->addLayout(columns);
    figures->addSpacing(12);
    figures->addLayout(totals);
    figures->addStretch();

    // "Actual" (or "CALC") heads the result boxes.
    actual_ = named(new QLabel(this), ActualLabel);
    actual_->setAlignment(Qt::AlignCenter);
    actual_->setFixedWidth(kResultBox.right - kResultBox.left);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(0);
    heading->addSpacing(list_->frameWidth() + kResultBox.left);
    heading->addWidget(actual_);
    heading->addStretch();
    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(0);
    listColumn->addLayout(heading);
    listColumn->addWidget(list_, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(listColumn, 1);
    top->addLayout(side);

    auto* buttons = new QHBoxLayout;
    const struct {
        int id;
        const char* text;
    } buttonDefs[] = {{DateButton, "&Date"},
                      {CalculateButton, "&Calculate"},
                      {FillPermButton, "&Fill Perm"},
                      {ClearButton, "C&lear"},
                      {SortButton, "&Sort"},
                      {StatisticsButton, "S&tatistics"},
                      {GraphButton, "&Graph"},
                      {BacktestButton, "&Back-test..."},
                      {AlgorithmsButton, "&Algorithms"},
                      {PermsButton, "&Perms"},
                      {PrintButton, "Pri&nt"},
                      {HelpButton, "&Help"},
                      {ReturnButton, "&Return"}};
    // Thirteen buttons share the main window's width.
    for (const auto& def : buttonDefs) {
        if (def.id == ReturnButton) buttons->addStretch();
        QPushButton* button = narrowToCaption(commandButton(this, def.id, QString::fromLatin1(def.text)));
        if (def.id == ReturnButton) makeDefault(button);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(figures);
    layout->addLayout(buttons);
}

// --- Opening and refreshing --------------------------------------------------------------------

int PredDlg::run() {
    initialise();
    // The date command is queued so that it runs in the event loop of exec(), when the dialog is
    // already on the screen. Called directly, it would ask for the date before the dialog is
    // shown.
    QMetaObject::invokeMethod(
        this, [this] { command(DateButton); }, Qt::QueuedConnection);
    return exec();
}

void PredDlg::initialise() {
    // As large as the main window, which moves along with it.
    placeFullSize(this);
    keepOwnerAlong(this);
    // The settings come first: checkRadios() uses the current perm and algorithm as indexes into
    // its radio arrays.
    state_.loadSettings();
    checkRadios();
    actual_->setText(db_.hasOption(ShowPredictionValue) ? QStringLiteral("CALC") : QStringLiteral("Actual"));
    refresh(true);
}

void PredDlg::checkRadios() {
    perms_[state_.currentPerm()]->setChecked(true);
    algorithms_[state_.currentAlgorithm()]->setChecked(true);
}

void PredDlg::setPredictionDate(PackedDate date) {
    state_.setDate(date);
    rebuildAndRefresh();
}

// The order matters, as refresh() takes rows and figures from state_ and would otherwise show them
// as they were before the change.
void PredDlg::rebuildAndRefresh() {
    state_.rebuildCouponView();
    refresh(true);
}

namespace {

// The market's chances of a match, as its line's tip shows them.
QString marketOddsText(const MarketOdds& odds) {
    const auto percent = [](double p) { return QString::number(std::lround(100 * p)); };
    return QStringLiteral("Market: home %1%, draw %2%, away %3%")
        .arg(percent(odds.home), percent(odds.draw), percent(odds.away));
}

} // namespace

void PredDlg::refresh(bool refill) {
    setWindowTitle(fromAnsi(LongDateText(state_.date())));
    state_.loadSettings();
    if (refill) {
        const int selected = list_->currentRow();
        const int top = listTopRow(*list_);
        list_->setUpdatesEnabled(false);
        list_->clear();
        list_->setBackground(colourOf(db_, ColourListBack));
        for (std::size_t i = 0; i < state_.view().size(); ++i) {
            const int row = list_->addRow(qint64(i));
            const FixtureRecord& f = state_.view()[i].fixture;
            if (const MarketOdds* odds = findOdds(db_.odds(), db_.currentLeague(), state_.date(), f.homeTeam, f.awayTeam))
                list_->item(row)->setToolTip(marketOddsText(*odds));
        }
        if (const int count = list_->count(); count > 0) {
            if (selected >= 0) list_->setCurrentRow(std::min(selected, count - 1));
            setListTopRow(*list_, std::clamp(top, 0, count - 1));
        }
        list_->setUpdatesEnabled(true);
    }
    const PermRecord& perm = state_.perm();
    for (int i = 0; i < kColumns; ++i) {
        counts_[i]->setText(dashOr(state_.columnCount(i), 0));
        best_[i]->setText(dashOr(perm.best[i], 0));
        from_[i]->setText(dashOr(perm.of[i], 0));
        draws_[i]->setText(dashOr(state_.columnDraws(i), 0));
        points_[i]->setText(dashOr(state_.columnPoints(i), 1));
    }
    permPoints_->setText(dashOr(state_.permPoints(), 1));
    windowPoints_->setText(dashOr(state_.windowPoints(), 1));
    couponPoints_->setText(dashOr(state_.couponPoints(), 1));

    const bool zeroes = db_.hasOption(DisplayZeroes);
    const auto count = [zeroes](int value) {
        return value == 0 && !zeroes ? QStringLiteral("-") : QString::number(value);
    };
    for (int j = 0; j < kPredictionAlgorithms; ++j) {
        const PredictionStatistics& s = state_.statistics(j);
        homeCounts_[j]->setText(count(s.home));
        drawCounts_[j]->setText(count(s.draw));
        awayCounts_[j]->setText(count(s.away));
        const int matches = s.home + s.draw + s.away;
        accuracy_[j]->setText(matches == 0 ? QStringLiteral("-") : count(s.correct * 100 / matches));
    }
    list_->viewport()->update();
}

// --- Commands ----------------------------------------------------------------------------------

void PredDlg::command(int id) {
    // The radios form id ranges and are handled before the switch. The offset from the first id is
    // the zero-based number, so the perm radio labelled "2" sets perm 1.
    if (id >= FirstPerm && id < FirstPerm + kPermCount) {
        BusyState busy(this);
        state_.setCurrentPerm(id - FirstPerm);
        rebuildAndRefresh();
        return;
    }
    if (id >= FirstAlgorithm && id < FirstAlgorithm + kPredictionAlgorithms) {
        BusyState busy(this);
        state_.setCurrentAlgorithm(id - FirstAlgorithm);
        rebuildAndRefresh();
        return;
    }
    switch (id) {
    case DateButton:
        chooseDate();
        break;
    case CalculateButton:
        calculate();
        break;
    case FillPermButton: {
        BusyState busy(this);
        state_.autoFill();
        rebuildAndRefresh();
        break;
    }
    case ClearButton:
        clearCoupon();
        break;
    case SortButton:
        state_.nextViewOrder();
        refresh(true);
        break;
    case AlgorithmsButton: {
        PredCfgDlg factors(db_, this);
        factors.run();
        // The factor dialog recalculates nothing, so the lines are shown again without rebuilding
        // the view.
        refresh(true);
        break;
    }
    case PermsButton:
        editPerms();
        break;
    case BacktestButton: // predicts from stored results only: nothing here changes
        BacktestDlg(db_, state_.poolsPoints(), markedLines(db_, state_.currentPerm()), this).run();
        break;
    case HelpButton:
        showHelp(this, QStringLiteral("Prediction Dialog"));
        break;
    case ReturnButton:
        done(1);
        break;
    case PrintButton: {
        BusyState busy(this);
        printReport(this, predictionsPrint(db_, state_), printerFontFace(settings_));
        break;
    }
    // The coupon statistics and the graph may change the current perm and algorithm, the
    // statistics the perms' columns and the graph the draw window: the view is rebuilt from what
    // they stored.
    case StatisticsButton:
    case GraphButton:
        if (id == StatisticsButton)
            StatsDlg(db_, state_.date(), state_.poolsPoints(), this).run();
        else
            GraphDlg(db_, state_.date(), state_.poolsPoints(), this).run();
        state_.loadSettings();
        checkRadios();
        rebuildAndRefresh();
        break;
    default:
        break;
    }
}

// Escape and the window's close button end up here and take the same way as "Return", so run()
// gives 1 for them too.
void PredDlg::reject() {
    command(ReturnButton);
}

void PredDlg::chooseDate() {
    BusyState busy(this);
    // Without a picked date, the date and the coupon stay as they are.
    if (const std::optional<PackedDate> picked = pickDate(db_, this, state_.date())) setPredictionDate(*picked);
}

void PredDlg::calculate() {
    BusyState busy(this);
    // With the option off there is no question. With it on, any answer other than Yes leaves
    // before a prediction is touched.
    if (db_.hasOption(AskConfirmation) && messageBox(this, kConfirmCalculate, StyleQuestionYesNo) != ResultYes)
        return;
    state_.calculatePredictions();
    // The prediction bars and the CALC values are painted from the fixture records in the view, so
    // the view has to be rebuilt before the new predictions can appear.
    rebuildAndRefresh();
}

void PredDlg::clearCoupon() {
    if (db_.hasOption(AskConfirmation) && messageBox(this, kConfirmClear, StyleQuestionYesNo) != ResultYes)
        return;
    if (state_.clearSelections()) refresh(true);
}

void PredDlg::editPerms() {
    {
        // The dialog edits the perm buffer of state_ in place, so there is nothing to copy back.
        // The inner block ends the dialog's life before the settings are read again; the radios
        // and the view then follow from those settings.
        PermCfgDlg perms(db_, settings_, state_.perm(), this);
        perms.run();
    }
    state_.loadSettings();
    checkRadios();
    rebuildAndRefresh();
}

// --- The coupon list ---------------------------------------------------------------------------

int PredDlg::selectedRow() const {
    const int row = list_->currentRow();
    return row >= 0 && std::size_t(row) < state_.view().size() && list_->item(row)->isSelected() ? row : -1;
}

void PredDlg::selectRow(int row) {
    if (row >= 0)
        list_->setCurrentRow(row);
    else
        list_->clearSelection();
}

void PredDlg::couponListMouse(const QMouseEvent& event) {
    const QPoint pos = event.position().toPoint();
    const bool doubleClick = event.type() == QEvent::MouseButtonDblClick;
    if (event.type() != QEvent::MouseButtonPress && !doubleClick) return;
    if (event.button() == Qt::LeftButton) {
        if (doubleClick)
            listDoubleClicked(pos);
        else
            applyListClick(pos);
    } else if (event.button() == Qt::RightButton) {
        // A right click picks its line here before it acts. If there is no row at that height,
        // selectRow() clears the selection and applyListClick() then finds no row and toggles
        // nothing.
        selectRow(listRowAtY(*list_, pos.y()));
        applyListClick(pos);
    }
}

void PredDlg::applyListClick(QPoint pos) {
    // The position is kept for listDoubleClicked(), and it is noted even when no row is selected.
    lastClick_ = pos;
    const int row = selectedRow();
    if (row < 0) return;
    // couponCellAt() is negative outside the tick cells. Such a click toggles nothing and leaves
    // the line selected.
    if (const int column = couponCellAt(pos.x()); column >= 0) {
        state_.toggleColumn(std::size_t(row), column);
        invalidateListRow(*list_, row);
    }
    state_.rebuildCouponView();
    refresh(false);
}

// In the tick cells a double click counts as a second click where the first was; further right
// it opens the match review.
void PredDlg::listDoubleClicked(QPoint pos) {
    // The limit is compared in the dialog's coordinates, hence the mapping from the viewport. Qt
    // sends an ordinary press before the double-click event, so the first click has already
    // toggled its cell; repeating it at lastClick_ toggles the same cell again, and two quick
    // clicks leave the mark as it was.
    if (list_->viewport()->mapTo(this, pos).x() <= kCouponCellAreaRight) {
        applyListClick(lastClick_);
        return;
    }
    {
        BusyState busy(this);
        openMatchReview();
    }
    rebuildAndRefresh();
}

void PredDlg::openMatchReview() {
    const int row = selectedRow();
    // The row is tested first, so the view is not indexed with -1. The database is addressed by
    // the line's stored position and not by the row, because the order of the view can be changed
    // with "Sort".
    if (row < 0 || !db_.getFixture(state_.date(), std::uint32_t(state_.view()[row].position), buffer_)) {
        messageBox(this, kNoFixtureSelected, StyleExclamationOk);
        return;
    }
    MatchRvwDlg review(db_, buffer_, true, this);
    // The review's messages arrive while run() is still active. reviewCommand() answers them
    // through buffer_, either storing it or loading another fixture into it, so the buffer has to
    // outlive the review.
    connect(&review, &MatchRvwDlg::callerMessage, this, &PredDlg::reviewCommand);
    review.run();
}

void PredDlg::reviewCommand(int id) {
    const int row = selectedRow();
    if (row < 0) return;
    if (id >= kFirstReviewMark && id < kFirstReviewMark + kColumns) {
        // A mark set in the review is stored at once from buffer_, then the view is rebuilt and
        // the line repainted. The figures below the list wait until the review closes, when
        // listDoubleClicked() calls rebuildAndRefresh().
        db_.putFixture(state_.date(), std::uint32_t(state_.view()[row].position), buffer_);
        state_.rebuildCouponView();
        invalidateListRow(*list_, row);
    } else if (id == kReviewPrevious || id == kReviewNext) {
        // The step stops at both ends of the list. On the last of 12 lines, row 11, "next" gives
        // clamp(12, 0, 11) = 11, so the same fixture is loaded again.
        const int moved = std::clamp(row + (id == kReviewNext ? 1 : -1), 0, list_->count() - 1);
        selectRow(moved);
        db_.getFixture(state_.date(), std::uint32_t(state_.view()[moved].position), buffer_);
    }
}

// --- The surface -------------------------------------------------------------------------------

void PredDlg::mousePressEvent(QMouseEvent* event) {
    if (isSurfacePress(*this, *event)) surfaceClick(event->position().toPoint());
    QDialog::mousePressEvent(event);
}

void PredDlg::surfaceClick(QPoint pos) {
    if (!list_->isEnabled()) return; // a command is running
    const QWidget* hit = childAt(pos);
    // childAt() gives null on the bare surface. A null hit matches no letter, just like any other
    // widget that is not one, so a press there copies the predictions.
    const auto letter = std::find(letters_.begin(), letters_.end(), hit);
    if (letter == letters_.end()) {
        copyPredictions();
        return;
    }
    std::vector<int> rows;
    // Without a selected line the vector stays empty, and no row is handed over for toggling.
    if (const int row = selectedRow(); row >= 0) rows.push_back(row);
    // The distance from the start of letters_ is the column number: a press on C gives 2.
    toggleColumnOfRows(state_, rows, int(letter - letters_.begin()));
    state_.rebuildCouponView();
    refresh(false);
}

// The predictions as text, to the clipboard and/or a file chosen in the copy dialog.
void PredDlg::copyPredictions() {
    BusyState busy(this);
    // The text is made by the callback from the view that is on display. The copy settings passed
    // to it have no influence on the report.
    copyReportFromWindow(this, db_, ReportPredictions,
                         [this](const CopySettingsRecord&) { return predictionReport(db_, state_, true); });
}

// --- Drawing -----------------------------------------------------------------------------------

void PredDlg::drawCouponItem(QPainter& painter, const ListRow& row) {
    const QRect& r = row.rect;
    // The background is painted before the index is checked, so a row without a line behind it
    // comes out blank instead of keeping old pixels.
    painter.fillRect(r, colourOf(db_, ColourListBack));
    if (row.index < 0 || std::size_t(row.index) >= state_.view().size()) return;
    const FixtureRecord& f = state_.view()[row.index].fixture;
    const bool disabled = !row.enabled;
    const QColor text = colourOf(db_, disabled ? ColourListDisable : ColourListNormal);
    const int algorithm = state_.currentAlgorithm();
    const bool played = f.status != kStatusNotPlayed;
    painter.setPen(text);

    painter.drawText(span(r, kCoupon), Qt::AlignRight | kLineText, QString::number(f.couponNumber));
    // Each perm has a mask of its own, and bit i stands for column i: a mask of 5 ticks A and C.
    const std::uint16_t mask = f.couponColumns[state_.currentPerm()];
    for (int i = 0; i < kColumns; ++i)
        drawTickBox(painter,
                    edgeRect(r.left() + couponCellLeft(i) + 1, r.top() + 1, r.left() + couponCellRight(i),
                             bottomEdge(r) - 1),
                    mask >> i & 1, disabled, db_);
    if (played) {
        painter.drawText(span(r, kHomeGoals), Qt::AlignRight | kLineText, QString::number(f.homeGoals));
        painter.drawText(span(r, kScoreDash), Qt::AlignHCenter | kLineText, QStringLiteral("-"));
        painter.drawText(span(r, kAwayGoals), Qt::AlignLeft | kLineText, QString::number(f.awayGoals));
    }
    // The team look-ups below run between this call and popCursors(). The two have to stay paired,
    // with no early return between them, because this code runs once for each painted row.
    db_.pushCursors();
    const auto drawTeam = [&](std::uint32_t id, PixelSpan columns, int alignment) {
        TeamRecord team;
        if (db_.findTeam(id, team)) {
            painter.setPen(colourFromRef(disabled ? team.colourDisable : team.colourNormal));
            drawClippedText(painter, span(r, columns), alignment | kLineText, fromAnsi(textOf(team.name)));
        } else {
            painter.setPen(text);
            painter.drawText(span(r, columns), alignment | kLineText, QStringLiteral("???"));
        }
    };
    drawTeam(f.homeTeam, kHomeTeam, Qt::AlignRight);
    drawTeam(f.awayTeam, kAwayTeam, Qt::AlignLeft);
    db_.popCursors();

    // The result box: the colour of the score (grey before the match), the CALC value or the
    // points of the result in its inverse.
    const std::uint32_t box =
        played ? resultColour(db_, std::uint16_t(f.homeGoals), std::uint16_t(f.awayGoals), row.selected)
               : kUnplayedBox;
    // One pixel is taken off at the top and at the bottom, which keeps the boxes of neighbouring
    // lines apart.
    const QRect boxRect = span(r, kResultBox).adjusted(0, 1, 0, -1);
    drawFramedRect(painter, boxRect, text, colourFromRef(box));
    // With the option on, the current algorithm's value is shown for played and unplayed matches
    // alike. With it off, the box of an unplayed match stays empty, as there are no points for it
    // yet.
    QString value;
    if (db_.hasOption(ShowPredictionValue))
        value = QString::number(f.prediction[algorithm]);
    else if (played)
        value = fromAnsi(numberText(state_.poolsPointsOf(f), 1, false));
    painter.setPen(colourFromRef(invertColour(box)));
    painter.drawText(boxRect, Qt::AlignCenter | Qt::TextSingleLine, value);

    // The pen still has the inverse colour of the result box and is set back before the bar is
    // drawn.
    painter.setPen(text);
    drawPredictionBar(painter, span(r, kPredictionBar), f.prediction[algorithm], row.selected, true, db_);
    // The inversion has to come last, because it works on the pixels already painted and anything
    // drawn afterwards would stand out uninverted. resultColour() and drawPredictionBar() are
    // given the selected state beforehand for the same reason: their colours pass through this
    // step too.
    if (row.selected) invertRect(painter, r);
}

// "coupon 3, Castlemere United 0-2 Millbrook United, marks A, C, prediction Away, points 3.0": a
// line of the coupon as a screen reader hears it, with the value or points of its result box.
QString PredDlg::couponRowText(int row) const {
    if (row < 0 || std::size_t(row) >= state_.view().size()) return {};
    const FixtureRecord& f = state_.view()[std::size_t(row)].fixture;
    const std::int32_t prediction = f.prediction[state_.currentAlgorithm()];
    QStringList parts{QStringLiteral("coupon %1").arg(f.couponNumber), spokenMatch(db_, f),
                      spokenMarks(f.couponColumns[state_.currentPerm()]),
                      QStringLiteral("prediction ") + predictionBarText(prediction, db_)};
    if (db_.hasOption(ShowPredictionValue))
        parts.append(QStringLiteral("value %1").arg(prediction));
    else if (f.status != kStatusNotPlayed)
        parts.append(QStringLiteral("points ") + fromAnsi(numberText(state_.poolsPointsOf(f), 1, false)));
    return parts.join(QStringLiteral(", "));
}

} // namespace goalvane
