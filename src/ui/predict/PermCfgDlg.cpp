#include "ui/predict/PermCfgDlg.h"

#include "base/PathPieces.h"
#include "base/Prompter.h"
#include "base/SettingsFile.h"
#include "league/DataOps.h"
#include "predict/PermArithmetic.h"
#include "predict/PermEditing.h"
#include "predict/PermFile.h"
#include "ui/define/FileDlg.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/FailureReason.h"
#include "ui/platform/FileNameText.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/widgets/ListMessageForwarder.h"
#include "ui/widgets/ListOps.h"
#include "ui/widgets/OwnerDrawList.h"
#include "ui/widgets/PixelDrawing.h"
#include "ui/widgets/SpokenText.h"
#include "ui/widgets/TickBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace goalvane {

namespace {

constexpr int kConfirmClear = 1011;
constexpr int kConfirmSave = 1012;
constexpr int kConfirmLoad = 1013;
constexpr int kLineHeight = 16;
constexpr int kLineWidth = PermCfgDlg::kColumns * 16 + 2;

const char* const kInstructions =
    "From the listbox on the left define the perm arrangement required. This consists of marking a 'X' in "
    "the columns and rows to reflect the total number of selections for each column.\n\nFollow this by "
    "clicking on the 'Best' value in the box below, for each column (left button to increase, right button "
    "to decrease).\n\nFinally, select the number of columns to accumulate.\n\nDuring the analysis phase the "
    "application will automatically select the best perm result to give the highest pools point total.";

// The letters over the list's tick cells. Like static text it lets a click through.
class PermListHeader final : public QWidget {
public:
    PermListHeader(const OwnerDrawList* list, QWidget* parent) : QWidget(parent), list_(list) {
        setFixedHeight(kLineHeight + 2);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QStringList letters;
        for (int n = 0; n < PermCfgDlg::kColumns; ++n) letters.append(QString(QChar(u'A' + n)));
        setAccessibleName(letters.join(QStringLiteral(", ")));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int n = 0; n < PermCfgDlg::kColumns; ++n)
            painter.drawText(edgeRect(list_->frameWidth() + permCellLeft(n), 1,
                                      list_->frameWidth() + permCellRight(n) + 1, kLineHeight + 1),
                             Qt::AlignCenter, QString(QChar(u'A' + n)));
    }

private:
    const OwnerDrawList* list_;
};

QLabel* figure(QWidget* parent, int id) {
    auto* label = named(new QLabel(parent), id);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(parent->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    return label;
}

} // namespace

// Escape and the close button return, as "Return" does, so the edits of the perm are kept.
PermCfgDlg::PermCfgDlg(DataOps& db, SettingsFile& settings, PermRecord& perm, QWidget* owner)
    : CommandDialog(owner, ReturnButton, QStringLiteral("Perm Configuration Dialog")), db_(db),
      settings_(settings), perm_(perm) {
    setObjectName(QStringLiteral("PermCfgDlg"));
    setWindowTitle(QStringLiteral("Perm Configuration Dialog"));
    buildControls();
}

void PermCfgDlg::buildControls() {
    list_ = named(new OwnerDrawList(this), PermList);
    list_->setRowHeight(kLineHeight);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setRowPainter([this](QPainter& painter, const ListRow& row) { drawPermLine(painter, row); });
    list_->setRowText([this](int row) {
        return row < kCouponLines ? QStringLiteral("line %1, ").arg(row + 1) + spokenMarks(perm_.rows[row]) : QString();
    });
    list_->setAccessibleName(QStringLiteral("Perm"));
    list_->setFixedWidth(kLineWidth + 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width());
    ListMessageForwarder::forward(list_, [this](const QMouseEvent& event) { permListMouse(event); });
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        if (db_.hasOption(AutoScrollLists)) autoScrollList(*list_, db_.hasOption(AutoMoveCursor));
    });
    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(0);
    listColumn->addWidget(new PermListHeader(list_, this));
    listColumn->addWidget(list_, 1);

    auto* instructions = new QLabel(QString::fromLatin1(kInstructions), this);
    instructions->setWordWrap(true);
    instructions->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    instructions->setFrameShape(QFrame::StyledPanel);
    instructions->setFrameShadow(QFrame::Sunken);
    instructions->setMargin(8);
    instructions->setBackgroundRole(QPalette::Midlight);
    instructions->setAutoFillBackground(true);

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(3);
    for (int n = 0; n < kColumns; ++n) {
        auto* letter = new QLabel(QString(QChar(u'A' + n)), this);
        letter->setAlignment(Qt::AlignCenter);
        figures->addWidget(letter, 0, n + 1);
    }
    const struct {
        const char* caption;
        int firstId;
        std::array<QLabel*, kColumns>* labels;
    } rows[] = {{"Best", FirstBest, &best_}, {"Of", FirstOf, &of_}, {"nCr", FirstNcr, &ncr_}};
    for (int r = 0; r < 3; ++r) {
        figures->addWidget(new QLabel(QString::fromLatin1(rows[r].caption), this), r + 1, 0);
        for (int n = 0; n < kColumns; ++n) {
            (*rows[r].labels)[n] = figure(this, rows[r].firstId + n);
            figures->addWidget((*rows[r].labels)[n], r + 1, n + 1);
        }
    }
    for (QLabel* best : best_) best->setToolTip(QStringLiteral("Left click to increase, right click to decrease"));

    auto* totalBox = new QGroupBox(QStringLiteral("Total nCr"), this);
    total_ = named(new QLabel(totalBox), TotalNcr);
    total_->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(totalBox))->addWidget(total_);

    auto* bestBox = new QGroupBox(QStringLiteral("Select Best Columns"), this);
    auto* bestLayout = new QHBoxLayout(bestBox);
    for (int n = 0; n < kColumns; ++n) {
        bestColumns_[n] = sendsCommand(this, new QRadioButton(QString::number(n + 1), bestBox), FirstBestColumns + n);
        bestLayout->addWidget(bestColumns_[n]);
    }
    auto* permBox = new QGroupBox(QStringLiteral("Perm"), this);
    auto* permLayout = new QHBoxLayout(permBox);
    for (int k = 0; k < kPermCount; ++k) {
        perms_[k] = sendsCommand(this, new QRadioButton(QString::number(k + 1), permBox), FirstPerm + k);
        permLayout->addWidget(perms_[k]);
    }
    auto* choices = new QHBoxLayout;
    choices->addWidget(totalBox);
    choices->addWidget(bestBox, 1);
    choices->addWidget(permBox);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commandButton(this, ClearButton, QStringLiteral("Clear")));
    buttons->addWidget(commandButton(this, FileButton, QStringLiteral("File")));
    buttons->addWidget(commandButton(this, HelpButton, QStringLiteral("Help")));
    buttons->addStretch();
    auto* returnButton = commandButton(this, ReturnButton, QStringLiteral("Return"));
    makeDefault(returnButton);
    buttons->addWidget(returnButton);

    auto* right = new QVBoxLayout;
    right->addWidget(instructions, 1);
    right->addLayout(figures);
    right->addLayout(choices);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listColumn);
    layout->addLayout(right, 1);
    keepSize(QSize(sizeHint().width() + 120, 520));
}

// --- Opening and refreshing --------------------------------------------------------------------

int PermCfgDlg::run() {
    initialise();
    return exec();
}

void PermCfgDlg::initialise() {
    edited_ = std::clamp(db_.getSetting16(SettingCurrentPerm), 0, kPermCount - 1);
    perms_[edited_]->setChecked(true);
    placeCentred();
    keepOwnerAlong(this);
    refresh(true);
}

int PermCfgDlg::couponSize() const {
    return std::clamp(db_.getSetting16(SettingPoolsMatchCount), 0, kCouponLines);
}

void PermCfgDlg::refresh(bool refill) {
    bestColumns_[std::min<int>(perm_.bestColumns, kColumns - 1)]->setChecked(true);
    recountOf(perm_, couponSize());
    for (int n = 0; n < kColumns; ++n) {
        best_[n]->setText(fromAnsi(ncrText(perm_.best[n])));
        of_[n]->setText(fromAnsi(ncrText(perm_.of[n])));
        ncr_[n]->setText(fromAnsi(ncrText(nCr(perm_.of[n], perm_.best[n]))));
    }
    total_->setText(fromAnsi(ncrText(totalNcr(perm_))));
    if (refill) {
        list_->setUpdatesEnabled(false);
        list_->clear();
        list_->setBackground(colourOf(db_, ColourListBack));
        for (int line = 0; line < couponSize(); ++line) list_->addRow(line);
        list_->setUpdatesEnabled(true);
    }
    list_->viewport()->update();
}

// --- Commands ----------------------------------------------------------------------------------

void PermCfgDlg::command(int id) {
    if (id >= FirstBestColumns && id < FirstBestColumns + kColumns) {
        perm_.bestColumns = std::uint16_t(id - FirstBestColumns);
        refresh(false);
        return;
    }
    if (id >= FirstPerm && id < FirstPerm + kPermCount) {
        db_.putPerm(edited_, perm_);
        edited_ = id - FirstPerm;
        db_.setSetting16(SettingCurrentPerm, edited_);
        db_.getPerm(edited_, perm_);
        refresh(true);
        return;
    }
    switch (id) {
    case ClearButton:
        clearLines();
        break;
    case FileButton:
        fileCommand();
        break;
    case HelpButton:
        help();
        break;
    case ReturnButton:
        db_.putPerm(edited_, perm_);
        done(1);
        break;
    default:
        break;
    }
}

void PermCfgDlg::clearLines() {
    if (db_.hasOption(AskConfirmation) && messageBox(this, kConfirmClear, StyleQuestionYesNo) != ResultYes)
        return;
    clearPermLines(perm_, couponSize());
    db_.putPerm(edited_, perm_);
    refresh(true);
}

// The four perms saved to or loaded from a perm file chosen in the Load/Save dialog ("PRM" is
// always its extension).
void PermCfgDlg::fileCommand() {
    FileDlg files(this, fileNameText(settings_.readString("Files", "LastPermFile", "MASTER.PRM")),
                  QStringLiteral("Perm Files (*.PRM *.prm)"));
    const int result = files.run();
    if (result != FileDlg::LoadButton && result != FileDlg::SaveButton) return;
    const std::string name = replaceExtension(fileNameBytes(files.fileName()), "PRM");
    settings_.writeString("Files", "LastPermFile", name);
    const std::string shown = toAnsi(fileNameText(name));
    const bool ask = db_.hasOption(AskConfirmation);

    if (result == FileDlg::SaveButton) {
        // Only a file that is there can be overwritten: a new name is saved without asking.
        if (ask && std::filesystem::exists(name) && messageBox(this, kConfirmSave, StyleQuestionYesNo, shown) != ResultYes)
            return;
        // The file holds the perm as it is shown here, edits included.
        db_.putPerm(edited_, perm_);
        if (!savePermFile(db_, name)) {
            const int error = errno;
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("The perms could not be saved to %1%2; the file was left as it was.")
                                     .arg(fileNameText(name), failureReason(error)));
        }
    } else {
        if (ask && messageBox(this, kConfirmLoad, StyleQuestionYesNo, shown) != ResultYes) return;
        if (!loadPermFile(db_, name))
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("%1 is not a perm file that can be read (one holds four perms, "
                                                "696 bytes). The perms were not changed.")
                                     .arg(fileNameText(name)));
    }
    db_.getPerm(edited_, perm_);
    refresh(true);
}

// --- The perm list and the Best figures --------------------------------------------------------

void PermCfgDlg::permListMouse(const QMouseEvent& event) {
    const QPoint pos = event.position().toPoint();
    const bool doubleClick = event.type() == QEvent::MouseButtonDblClick;
    if (event.type() != QEvent::MouseButtonPress && !doubleClick) return;
    if (event.button() == Qt::LeftButton) {
        applyListClick(doubleClick ? lastClick_ : pos);
    } else if (event.button() == Qt::RightButton) {
        if (const int row = listRowAtY(*list_, pos.y()); row >= 0) list_->setCurrentRow(row);
        applyListClick(pos);
    }
}

void PermCfgDlg::applyListClick(QPoint pos) {
    lastClick_ = pos;
    const int line = list_->currentRow();
    if (line < 0 || !list_->item(line)->isSelected()) return;
    if (togglePermLine(perm_, line, permCellAt(pos.x()), couponSize())) refresh(false);
}

void PermCfgDlg::bestClick(int column, bool raise) {
    if (raise ? raiseBest(perm_, column) : lowerBest(perm_, column)) refresh(false);
}

void PermCfgDlg::bestPress(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton) return;
    const QWidget* hit = childAt(event.position().toPoint());
    const auto best = std::find(best_.begin(), best_.end(), hit);
    if (best != best_.end()) bestClick(int(best - best_.begin()), event.button() == Qt::LeftButton);
}

// A double click's second press arrives as the double click, which the base class hands on here:
// each press of it counts once.
void PermCfgDlg::mousePressEvent(QMouseEvent* event) {
    bestPress(*event);
    QDialog::mousePressEvent(event);
}

// --- Drawing -----------------------------------------------------------------------------------

void PermCfgDlg::drawPermLine(QPainter& painter, const ListRow& row) {
    const QRect& r = row.rect;
    painter.fillRect(r, colourOf(db_, ColourListBack));
    if (row.index < 0 || row.index >= kCouponLines) return;
    for (int n = 0; n < kColumns; ++n)
        drawTickBox(painter,
                    edgeRect(r.left() + permCellLeft(n) + 1, r.top() + 1, r.left() + permCellRight(n),
                             bottomEdge(r) - 1),
                    perm_.rows[row.index] >> n & 1, !row.enabled, db_);
    if (row.selected) invertRect(painter, r);
}

} // namespace goalvane
