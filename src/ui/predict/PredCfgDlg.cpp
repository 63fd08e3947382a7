#include "ui/predict/PredCfgDlg.h"

#include "league/DataOps.h"
#include "predict/FactorEditing.h"
#include "predict/FactorPresets.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/predict/PredCfgBar.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace goalvane {

// Closing is by "Return" only, which keeps the edits: Escape and the close button send it.
PredCfgDlg::PredCfgDlg(DataOps& db, QWidget* owner)
    : CommandDialog(owner, ReturnButton, QStringLiteral("Prediction Configuration Dialog")), db_(db) {
    setObjectName(QStringLiteral("PredCfgDlg"));
    setWindowTitle(QStringLiteral("Prediction Configuration Dialog"));

    auto* radios = new QHBoxLayout;
    radios->addWidget(new QLabel(QStringLiteral("Algorithm #"), this));
    for (int a = 0; a < kPredictionAlgorithms; ++a) {
        algorithms_[a] = sendsCommand(this, new QRadioButton(QString::number(a + 1), this), FirstAlgorithm + a);
        radios->addWidget(algorithms_[a]);
    }
    radios->addStretch();

    int width = 0;
    for (int s = 0; s < kPredictionFactors; ++s) {
        PredictionFactor placement{};
        placement.barX = kFactorBarX;
        placement.barY = std::int16_t(factorBarY(s));
        placement.barId = std::int16_t(s);
        bars_[s] = new PredCfgBar(placement, this);
        bars_[s]->resize(bars_[s]->sizeHint());
        width = std::max(width, bars_[s]->width());
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commandButton(this, ClearButton, QStringLiteral("Clear")));
    buttons->addWidget(commandButton(this, PresetsButton, QStringLiteral("Presets...")));
    buttons->addWidget(commandButton(this, HelpButton, QStringLiteral("Help")));
    buttons->addStretch();
    auto* returnButton = commandButton(this, ReturnButton, QStringLiteral("Return"));
    makeDefault(returnButton);
    buttons->addWidget(returnButton);

    // The bars sit at their own places between the radios and the buttons.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFactorBarX, 9, kFactorBarX, 9);
    layout->addLayout(radios);
    layout->addStretch();
    layout->addLayout(buttons);
    const int barsBottom = factorBarY(kPredictionFactors - 1) + bars_.back()->height();
    keepSize(QSize(width + 2 * kFactorBarX, barsBottom + 12 + returnButton->sizeHint().height() + 9));
}

int PredCfgDlg::run() {
    fillBars();
    placeCentred();
    keepOwnerAlong(this);
    return exec();
}

void PredCfgDlg::fillBars() {
    for (int s = 0; s < kPredictionFactors; ++s) {
        // The record starts zeroed, so a slot that the database call leaves untouched appears as
        // an empty factor and not with the values of the slot before it.
        PredictionFactor factor{};
        db_.getPredictionFactor(edited_, s, factor);
        bars_[s]->fill(factor);
    }
}

void PredCfgDlg::writeBars() {
    for (int s = 0; s < kPredictionFactors; ++s) db_.putPredictionFactor(edited_, s, bars_[s]->read());
}

void PredCfgDlg::command(int id) {
    if (id >= FirstAlgorithm && id < FirstAlgorithm + kPredictionAlgorithms) {
        writeBars();
        edited_ = id - FirstAlgorithm;
        algorithms_[edited_]->setChecked(true);
        fillBars();
        return;
    }
    switch (id) {
    case ClearButton:
        for (int s = 0; s < kPredictionFactors; ++s) db_.putPredictionFactor(edited_, s, PredictionFactor{});
        fillBars();
        break;
    case PresetsButton:
        choosePreset();
        break;
    case HelpButton:
        help();
        break;
    case ReturnButton:
        writeBars();
        done(1);
        break;
    default:
        break;
    }
}

namespace {
// The presets' descriptions wrap at about this many characters a line.
constexpr int kReadableCharacters = 64;
} // namespace

void PredCfgDlg::choosePreset() {
    QStringList items;
    for (const FactorPreset& preset : factorPresets())
        if (!preset.needsOdds || !db_.odds().empty())
            items.append(fromAnsi(preset.name) + QStringLiteral(": ") + fromAnsi(preset.summary));
    QInputDialog ask(this);
    ask.setObjectName(QStringLiteral("FactorPresets"));
    ask.setWindowTitle(QStringLiteral("Presets"));
    ask.setLabelText(QStringLiteral("Replace the eight factors of algorithm %1 with this starting set:")
                         .arg(edited_ + 1));
    ask.setComboBoxItems(items);
    ask.setOption(QInputDialog::UseListViewForComboBoxItems);
    ask.setOkButtonText(QStringLiteral("Replace"));
    // The descriptions wrap at a readable width rather than widening the window to the longest.
    if (auto* list = ask.findChild<QListView*>()) {
        list->setWordWrap(true);
        list->setTextElideMode(Qt::ElideNone);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    ask.resize(kReadableCharacters * ask.fontMetrics().averageCharWidth(), ask.sizeHint().height());
    if (ask.exec() != QDialog::Accepted) return;
    if (const int chosen = int(items.indexOf(ask.textValue())); chosen >= 0) applyPreset(chosen);
}

void PredCfgDlg::applyPreset(int preset) {
    // An index outside the presets is ignored before anything is written.
    if (preset < 0 || preset >= kFactorPresetCount) return;
    // The preset goes to the database, not to the bars, so they are refilled to keep a later
    // writeBars() from undoing it.
    applyFactorPreset(db_, edited_, factorPresets()[preset]);
    fillBars();
}

} // namespace goalvane
