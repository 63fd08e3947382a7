// The factor editor on screen: it opens on algorithm 1, its bars step by one and by fifty within
// -999..999, the radios keep each algorithm's edits, Clear empties one, and a preset is written
// only once it is picked and confirmed.

#include "MainDlgFixture.h"
#include "UiTestSupport.h"

#include "league/DataOps.h"
#include "predict/FactorPresets.h"
#include "ui/predict/PredCfgBar.h"
#include "ui/predict/PredCfgDlg.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// Runs the factor editor modally with a test's steps inside it. A test sets body, calls open(),
// and then checks what Return left in the database.
class PredCfgDlgTest : public ::testing::Test {
protected:
    PredCfgDlgTest() {
        // Fills only the first slot of each algorithm, with values that tell the algorithms apart:
        // index 0 gets kind 1 and multiplier 10, index 3 gets kind 4 and multiplier 40. Only index
        // 1 has season 1, which the bar shows as last season. The other slots stay empty.
        for (int a = 0; a < kPredictionAlgorithms; ++a) {
            PredictionFactor f{};
            f.kind = std::uint16_t(a + 1);
            f.mul = std::int16_t(10 * (a + 1));
            f.season = a == 1 ? 1 : 0;
            db.putPredictionFactor(a, 0, f);
        }
        db.setSetting16(SettingPredictionAlgorithm, 2);
    }

    // run() does not return until the dialog closes, so the steps are queued beforehand and start
    // from its event loop. They wait for the window, run body and press Return, which ends run().
    // For this reason body must be set before the call, and expectations placed after it see the
    // stored result.
    PredCfgDlg& open() {
        dlg = std::make_unique<PredCfgDlg>(db, nullptr);
        QTimer::singleShot(0, [this] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
            body();
            dlg->command(PredCfgDlg::ReturnButton);
        });
        dlg->run();
        return *dlg;
    }

    // Searches inside one bar because the bars use the same ids; a search from the dialog could
    // find another slot's control.
    template <class T> T* inBar(int slot, int id) {
        return dlg->bar(slot)->findChild<T*>(QStringLiteral("c%1").arg(id));
    }
    PredictionFactor stored(int algorithm, int slot) {
        PredictionFactor f{};
        db.getPredictionFactor(algorithm, slot, f);
        return f;
    }

    DataOps db;
    std::unique_ptr<PredCfgDlg> dlg;
    std::function<void()> body;
};

} // namespace

TEST_F(PredCfgDlgTest, OpensOnAlgorithmOneWithEachBarInItsPlace) {
    body = [this] {
        EXPECT_EQ(dlg->editedAlgorithm(), 0);
        for (int a = 0; a < kPredictionAlgorithms; ++a)
            EXPECT_FALSE(controlOf<QRadioButton>(*dlg, PredCfgDlg::FirstAlgorithm + a)->isChecked());
        EXPECT_EQ(inBar<QComboBox>(0, PredCfgBar::KindList)->currentText(),
                  QStringLiteral("Home vs Away Goal Difference"));
        EXPECT_EQ(inBar<QComboBox>(0, PredCfgBar::KindList)->count(), 11);
        EXPECT_EQ(inBar<QComboBox>(0, PredCfgBar::KindList)->itemText(9), QStringLiteral("Rating difference"));
        EXPECT_EQ(inBar<QComboBox>(0, PredCfgBar::KindList)->itemText(10), QStringLiteral("Market"));
        EXPECT_EQ(inBar<QLabel>(0, PredCfgBar::MulText)->text(), QStringLiteral("10"));
        EXPECT_TRUE(inBar<QRadioButton>(0, PredCfgBar::ThisSeason)->isChecked());
        for (int s = 0; s < kPredictionFactors; ++s) {
            EXPECT_EQ(dlg->bar(s)->pos(), QPoint(9, 50 + 45 * s));
            EXPECT_EQ(dlg->bar(s)->objectName(), QStringLiteral("c%1").arg(s));
        }
        saveScreenshot(*dlg, QStringLiteral("factor_editor"));
    };
    open();
}

TEST_F(PredCfgDlgTest, ScrollStepsStopAtTheEndsAndADraggedThumbSpringsBack) {
    body = [this] {
        QScrollBar* mul = inBar<QScrollBar>(3, PredCfgBar::MulBar);
        QScrollBar* off = inBar<QScrollBar>(3, PredCfgBar::OffBar);
        // A page step is 50, so 980 would become 1030 and is held at 999. Below, the other bar
        // cannot go under -999; one page takes it to -949 and one single step to -948.
        mul->setValue(980);
        mul->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(mul->value(), 999);
        EXPECT_EQ(inBar<QLabel>(3, PredCfgBar::MulText)->text(), QStringLiteral("999"));
        off->setValue(-999);
        off->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(off->value(), -999);
        off->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(off->value(), -949);
        off->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(inBar<QLabel>(3, PredCfgBar::OffText)->text(), QStringLiteral("-948"));
        off->setSliderPosition(400); // as a drag of the thumb moves it
        off->triggerAction(QAbstractSlider::SliderMove);
        // The dragged position of 400 is dropped and the last stepped value comes back.
        EXPECT_EQ(off->value(), -948);
    };
    open();
    EXPECT_EQ(stored(0, 3).mul, 999);
    EXPECT_EQ(stored(0, 3).off, -948);
}

TEST_F(PredCfgDlgTest, RadiosKeepEachAlgorithmsEditsAndClearEmptiesOnlyTheOneShown) {
    body = [this] {
        // Edits the second slot of algorithm 1, then moves to algorithm 2 without pressing Return.
        // The same slot is empty there, so index 0 shows that the edit did not carry over.
        inBar<QComboBox>(1, PredCfgBar::KindList)->setCurrentIndex(7);
        QTest::mouseClick(inBar<QRadioButton>(1, PredCfgBar::LastSeason), Qt::LeftButton);
        QTest::mouseClick(controlOf(*dlg, PredCfgDlg::FirstAlgorithm + 1), Qt::LeftButton);
        EXPECT_EQ(dlg->editedAlgorithm(), 1);
        EXPECT_TRUE(inBar<QRadioButton>(0, PredCfgBar::LastSeason)->isChecked());
        EXPECT_EQ(inBar<QComboBox>(1, PredCfgBar::KindList)->currentIndex(), 0);
        dlg->command(PredCfgDlg::ClearButton);
        EXPECT_EQ(inBar<QComboBox>(0, PredCfgBar::KindList)->currentIndex(), 0);
        EXPECT_TRUE(inBar<QRadioButton>(0, PredCfgBar::ThisSeason)->isChecked());
        EXPECT_EQ(inBar<QLabel>(0, PredCfgBar::MulText)->text(), QStringLiteral("0"));
        // Going back shows that the edit was kept through the switch and that Clear touched only
        // algorithm 2.
        QTest::mouseClick(controlOf(*dlg, PredCfgDlg::FirstAlgorithm), Qt::LeftButton);
        EXPECT_EQ(inBar<QComboBox>(1, PredCfgBar::KindList)->currentIndex(), 7);
        EXPECT_TRUE(inBar<QRadioButton>(1, PredCfgBar::LastSeason)->isChecked());
    };
    open();
    EXPECT_EQ(stored(0, 1).kind, 7);
    EXPECT_EQ(stored(0, 1).season, 1);
    EXPECT_EQ(stored(1, 0).kind, 0);
    // An algorithm that was never shown keeps what the constructor gave it.
    EXPECT_EQ(stored(2, 0).kind, 3);
    EXPECT_EQ(db.getSetting16(SettingPredictionAlgorithm), 2); // the current algorithm is not the editor's
}

TEST_F(PredCfgDlgTest, APresetIsWrittenOnlyWhenPickedAndConfirmed) {
    body = [this] {
        QTest::mouseClick(controlOf(*dlg, PredCfgDlg::FirstAlgorithm + 3), Qt::LeftButton);
        onNextModal<QInputDialog>([](QInputDialog* ask) { ask->reject(); });
        dlg->command(PredCfgDlg::PresetsButton);
        EXPECT_EQ(stored(3, 0).kind, 4);

        QString label;
        int width = 0, readable = 0;
        bool whole = true;
        onNextModal<QInputDialog>([&](QInputDialog* ask) {
            label = ask->labelText();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(ask));
            // The descriptions wrap at a readable width, each shown whole.
            width = ask->width();
            readable = 80 * ask->fontMetrics().averageCharWidth();
            auto* list = ask->findChild<QListView*>();
            for (int row = 0; list && row < list->model()->rowCount(); ++row) {
                const QModelIndex index = list->model()->index(row, 0);
                const QRect shown = list->visualRect(index);
                const QRect needed = list->fontMetrics().boundingRect(
                    QRect(0, 0, shown.width() - 8, 10000), Qt::TextWordWrap, index.data().toString());
                whole = whole && shown.height() >= needed.height();
            }
            saveScreenshot(*ask, QStringLiteral("factor_presets"));
            ask->setTextValue(ask->comboBoxItems().at(2)); // "Balanced"
            ask->accept();
        });
        dlg->command(PredCfgDlg::PresetsButton);
        EXPECT_TRUE(label.contains(QStringLiteral("algorithm 4"))) << label.toStdString();
        EXPECT_LE(width, readable);
        EXPECT_TRUE(whole);
        EXPECT_EQ(inBar<QComboBox>(0, PredCfgBar::KindList)->currentIndex(), 8);
        EXPECT_EQ(inBar<QLabel>(0, PredCfgBar::OffText)->text(), QStringLiteral("500"));
        EXPECT_TRUE(inBar<QRadioButton>(4, PredCfgBar::LastSeason)->isChecked());
    };
    open();
    const FactorPreset& balanced = factorPresets()[2];
    for (int s = 0; s < kPredictionFactors; ++s) {
        EXPECT_EQ(stored(3, s).kind, balanced.factors[s].kind) << s;
        EXPECT_EQ(stored(3, s).mul, balanced.factors[s].mul) << s;
        EXPECT_EQ(stored(3, s).season, balanced.factors[s].season) << s;
    }
    EXPECT_EQ(stored(0, 0).kind, 1);
}

// The market preset is offered only for a file with odds.
TEST_F(PredCfgDlgTest, TheMarketPresetIsOfferedForAFileWithOdds) {
    std::vector<QStringList> offered;
    body = [&] {
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) db.setOdds(OddsKey{1, packDate(2024, 8, 3), 1, 2}, MarketOdds{0.5, 0.3, 0.2});
            onNextModal<QInputDialog>([&](QInputDialog* ask) {
                offered.push_back(ask->comboBoxItems());
                ask->reject();
            });
            dlg->command(PredCfgDlg::PresetsButton);
        }
    };
    open();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].size(), kFactorPresetCount - 1);
    EXPECT_FALSE(offered[0].join(QString()).contains(QStringLiteral("Market:")));
    ASSERT_EQ(offered[1].size(), kFactorPresetCount);
    EXPECT_TRUE(offered[1].last().startsWith(QStringLiteral("Market:")));
}
