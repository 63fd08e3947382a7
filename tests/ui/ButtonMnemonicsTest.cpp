// Alt+letter on the main window's and the prediction window's buttons: each button has its own
// letter, marked in its caption, and the captions read as before; the keys press the buttons.

#include "FixtureLeague.h"
#include "MainDlgFixture.h"

#include "ui/predict/PredDlg.h"
#include "ui/widgets/CalendarDlg.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QKeySequence>
#include <QPushButton>

#include <map>
#include <set>

using namespace goalvane;
using namespace goalvane::test;

namespace {

struct Caption {
    int id;
    const char* text; // as the user reads it, without the mnemonic's mark
};

// Each button's caption reads as given with one letter of it marked, no two buttons of the window
// share a letter, and no other button of the window takes Alt+letter.
void expectUniqueMnemonics(QWidget& window, const std::vector<Caption>& captions,
                           const std::set<int>& without = {}) {
    std::map<QKeySequence, int> taken;
    for (const Caption& caption : captions) {
        auto* button = controlOf<QAbstractButton>(window, caption.id);
        ASSERT_NE(button, nullptr) << caption.id;
        QString read = button->text();
        read.remove(QLatin1Char('&'));
        EXPECT_EQ(read, QString::fromLatin1(caption.text)) << caption.id;
        const QKeySequence key =
            without.count(caption.id) ? QKeySequence() : QKeySequence::mnemonic(button->text());
        if (without.count(caption.id)) {
            EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty()) << caption.text;
            continue;
        }
        EXPECT_FALSE(key.isEmpty()) << caption.text << " has no mnemonic";
        const auto [at, fresh] = taken.emplace(key, caption.id);
        EXPECT_TRUE(fresh) << caption.text << " shares " << key.toString().toStdString() << " with "
                           << at->second;
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty()) continue;
        const auto at = taken.find(key);
        EXPECT_TRUE(at != taken.end() && controlOf(window, at->second) == button)
            << button->text().toStdString() << " takes " << key.toString().toStdString();
    }
}

class ButtonMnemonics : public MainDlgTest {
protected:
    void SetUp() override {
        writeDataFile([](DataOps& data) {
            const FixtureLeague league = buildFixtureLeague(data);
            addFixture(data, kMatchDay, league.teams[0], league.teams[1], 1, 2, 1, true);
            data.setSetting32(SettingOptions, std::int32_t(EnablePrediction | EnableScheduling));
        });
        open();
    }
};

} // namespace

TEST_F(ButtonMnemonics, EveryButtonOfTheMainWindowHasALetterOfItsOwn) {
    // The league's row has no letter left: "Add", "Delete" and "Edit" have six letters between
    // them for nine buttons, and the division's and the team's rows take them; the letters of
    // "Seasons" are all taken too.
    expectUniqueMnemonics(*dlg,
                          {{MainDlg::LeagueAdd, "Add"},
                           {MainDlg::LeagueDelete, "Delete"},
                           {MainDlg::LeagueEdit, "Edit"},
                           {MainDlg::LeagueSeasons, "Seasons"},
                           {MainDlg::DivisionAdd, "Add"},
                           {MainDlg::DivisionDelete, "Delete"},
                           {MainDlg::DivisionEdit, "Edit"},
                           {MainDlg::TeamAdd, "Add"},
                           {MainDlg::TeamDelete, "Delete"},
                           {MainDlg::TeamEdit, "Edit"},
                           {MainDlg::PreviousPage, "Prev"},
                           {MainDlg::NextPage, "Next"},
                           {MainDlg::ExitButton, "Exit"},
                           {MainDlg::FileButton, "File"},
                           {MainDlg::FixturesButton, "Fixtures"},
                           {MainDlg::ScheduleButton, "Schedule"},
                           {MainDlg::SummaryButton, "Summary"},
                           {MainDlg::PredictButton, "Predict"},
                           {MainDlg::PrintButton, "Print"},
                           {MainDlg::HelpButton, "Help"}},
                          {MainDlg::LeagueAdd, MainDlg::LeagueDelete, MainDlg::LeagueEdit, MainDlg::LeagueSeasons});
    // The logo, a picture without a caption, opens the options with Alt+O.
    EXPECT_EQ(button(MainDlg::Logo)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));

    // The keys press the buttons (after the moment a button shows itself pressed): Alt+N turns the
    // table's page.
    const QString page = text(MainDlg::PageNumber);
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    button(MainDlg::ExitButton)->setFocus();
    QTest::keyClick(button(MainDlg::ExitButton), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return text(MainDlg::PageNumber) != page; }));
}

TEST_F(ButtonMnemonics, EveryButtonOfThePredictionWindowHasALetterOfItsOwn) {
    bool left = false;
    onNextModal<CalendarDlg>([&](CalendarDlg* calendar) {
        pickInCalendar(*calendar, kMatchDay);
        onNextModal<PredDlg>([&](PredDlg* predictions) {
            expectUniqueMnemonics(*predictions, {{PredDlg::DateButton, "Date"},
                                                 {PredDlg::CalculateButton, "Calculate"},
                                                 {PredDlg::FillPermButton, "Fill Perm"},
                                                 {PredDlg::ClearButton, "Clear"},
                                                 {PredDlg::SortButton, "Sort"},
                                                 {PredDlg::StatisticsButton, "Statistics"},
                                                 {PredDlg::GraphButton, "Graph"},
                                                 {PredDlg::BacktestButton, "Back-test..."},
                                                 {PredDlg::AlgorithmsButton, "Algorithms"},
                                                 {PredDlg::PermsButton, "Perms"},
                                                 {PredDlg::PrintButton, "Print"},
                                                 {PredDlg::HelpButton, "Help"},
                                                 {PredDlg::ReturnButton, "Return"}});
            // Alt+R leaves by "Return".
            predictions->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(predictions));
            predictions->couponList()->setFocus();
            QTest::keyClick(predictions->couponList(), Qt::Key_R, Qt::AltModifier);
            left = waitUntil([predictions] { return !predictions->isVisible(); });
            if (!left) predictions->command(PredDlg::ReturnButton);
        });
    });
    button(MainDlg::PredictButton)->click();
    EXPECT_TRUE(left);
}
