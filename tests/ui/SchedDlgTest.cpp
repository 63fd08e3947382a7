// The fixture scheduling dialog on screen, driven by control id on a small league: a division of
// five teams scheduled as six, week dates from the calendar, the commit at Return and before a
// division change, the run bars, and a pattern file that cannot be used.

#include "AccessibleTree.h"
#include "DrawnText.h"
#include "FixtureLeague.h"
#include "support/TempDir.h"

#include "schedule/ScheduleBars.h"
#include "ui/platform/ColourRef.h"
#include "ui/schedule/SchedDlg.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

using namespace goalvane;
using namespace goalvane::test;

namespace {

constexpr PackedDate kWeekOne = packDate(2024, 8, 10);
// A round other than 0, so that fixtures stored with the current round can be told from those left
// at a default.
constexpr int kRound = 2;

// The built table with two first meetings of the six-team block played the other way round:
// still a round robin, now with runs of five weeks that the five optimisation steps of the start
// cannot break up, whatever the seed.
std::string tableWithLongRuns() {
    std::string table = test::readFile(GOALVANE_SCHEDULE_PATTERN_FILE);
    const std::size_t block = kSchedulePatternBlockSize; // six teams
    const auto cell = [&](int home, int away) { return block + home * kSchedulePatternRowSize + away * 3; };
    int meeting = 0;
    std::vector<std::pair<int, int>> turned;
    for (int h = 0; h < 6; ++h)
        for (int a = 0; a < 6; ++a)
            if (h != a && std::stoi(table.substr(cell(h, a), 3)) % 2 == 1 && (meeting++ == 0 || meeting == 5))
                turned.push_back({h, a});
    for (const auto& [h, a] : turned) {
        table.replace(cell(a, h), 3, table.substr(cell(h, a), 3));
        table.replace(cell(h, a), 3, "000");
    }
    return table;
}

class SchedDlgTest : public ::testing::Test {
protected:
    SchedDlgTest() : settings(path("gvane32.ini")) {
        settings.writeString("Files", "HomeDir", path(""));
        test::writeFile(path("SCHEDULE.SCH"), test::readFile(GOALVANE_SCHEDULE_PATTERN_FILE));
        db.setColour(ColourListBack, 0xF0F0F0);
        defineLeague(db, "County League");
        four = defineDivision(db, "Four Teams");
        for (const char* name : {"Oakham Villa", "Netherby Town", "Pendle Forest", "Queensway Star"})
            fourIds.push_back(defineTeam(db, four, name));
        five = defineDivision(db, "Five Teams");
        for (const char* name :
             {"Eastfield City", "Bramley Athletic", "Ashford Town", "Dunmore United", "Castleton Rovers"})
            ids.push_back(defineTeam(db, five, name));
        db.setCurrentRound(kRound);
    }

    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    // The dialog as the main window opens it, once its first schedule is made.
    SchedDlg& open() {
        dlg = std::make_unique<SchedDlg>(db, settings, nullptr);
        EXPECT_TRUE(dlg->initialise());
        dlg->setSeeds([] { return 5u; }); // the optimisation's choices the same at every run
        EXPECT_FALSE(controlOf(*dlg, SchedDlg::ReturnButton)->isEnabled()); // until the start timer
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        EXPECT_TRUE(waitUntil([this] { return controlOf(*dlg, SchedDlg::ReturnButton)->isEnabled(); }));
        return *dlg;
    }

    // Leaves by "Return"; the dialog's result.
    int returnFromDialog() {
        // The tests expect 1 after a commit, 2 when nothing was committed, and -1 when the dialog
        // stayed open.
        int result = -1;
        QObject::connect(dlg.get(), &QDialog::finished, [&result](int code) { result = code; });
        dlg->command(SchedDlg::ReturnButton);
        return result;
    }

    void doubleClickWeek(int row) {
        OwnerDrawList* list = dlg->scheduleList();
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    void dateWeek(int row, PackedDate date) {
        // The calendar blocks the double click that opens it, so its handler has to be set first.
        // Rows count from 0 and weeks from 1: row 2 dates week 3.
        onNextModal<CalendarDlg>([date](CalendarDlg* calendar) { pickInCalendar(*calendar, date); });
        doubleClickWeek(row);
    }

    const std::string& teamName(int index) const { return dlg->session().scheduler().teams()[index].name; }
    // The team that meets the dummy in a week.
    std::uint32_t restingTeam(int week) const {
        const Scheduler& scheduler = dlg->session().scheduler();
        for (const ScheduledMatch& m : scheduler.matches()) {
            const std::uint32_t home = scheduler.teams()[m.home].id;
            const std::uint32_t away = scheduler.teams()[m.away].id;
            // The dummy has id 0, so the sum of the two ids is the id of the real team: 0 + 7
            // gives 7. Without such a match in the week the result is 0, which the caller has to
            // check for.
            if (m.week == week && (home == 0 || away == 0)) return home + away;
        }
        return 0;
    }
    std::vector<FixtureRecord> fixturesOn(PackedDate date) {
        std::vector<FixtureRecord> list;
        FixtureRecord f{};
        // Indexes run from 0 without gaps, so the first one that getFixture refuses ends the day.
        for (std::uint32_t i = 0; db.getFixture(date, i, f); ++i) list.push_back(f);
        return list;
    }
    QColor barPixel(int id, int x) {
        const QImage image = controlOf(*dlg, id)->grab().toImage();
        // Samples halfway down the control, away from its upper and lower edges; x counts pixels
        // of the grabbed image.
        return image.pixelColor(x, image.height() / 2);
    }

    QTemporaryDir dir;
    SettingsFile settings;
    DataOps db;
    DivisionRecord four{}, five{};
    std::vector<std::uint32_t> ids, fourIds;
    std::unique_ptr<SchedDlg> dlg;
};

} // namespace

TEST_F(SchedDlgTest, FiveTeamsAreScheduledAsSixWithTheDummyShown) {
    open();
    EXPECT_EQ(controlOf<QComboBox>(*dlg, SchedDlg::DivisionCombo)->currentText(),
              QStringLiteral("Five Teams"));
    EXPECT_TRUE(controlOf<QRadioButton>(*dlg, SchedDlg::FixtureDateRadio)->isChecked());
    // Six places with the dummy make five weeks for each half of the season, ten in all.
    ASSERT_EQ(dlg->scheduleList()->count(), 10);
    EXPECT_EQ(dlg->scheduleList()->currentRow(), 0);
    EXPECT_EQ(weekItemText(dlg->session().scheduler(), 1), "Fixture 01");
    ASSERT_EQ(dlg->listedMatches().size(), 3u); // week 1, the dummy's match among them
    saveScreenshot(*dlg, QStringLiteral("sched_fixture_date"));

    QTest::mouseClick(controlOf(*dlg, SchedDlg::TeamsRadio), Qt::LeftButton);
    ASSERT_EQ(dlg->scheduleList()->count(), 6);
    const auto& teams = dlg->session().scheduler().teams();
    const int dummy =
        int(std::find_if(teams.begin(), teams.end(), [](const ScheduleTeam& t) { return t.id == 0; }) -
            teams.begin());
    // find_if gives the end, index 6, when there is no dummy, and the lookups below would then run
    // past the teams.
    ASSERT_LT(dummy, 6);
    EXPECT_EQ(teamName(dummy), "---");
    EXPECT_EQ(teamName(0), "---"); // by name, "-" sorts before the letters
    QTest::mouseClick(dlg->scheduleList()->viewport(), Qt::LeftButton, {},
                      dlg->scheduleList()->visualItemRect(dlg->scheduleList()->item(dummy)).center());
    EXPECT_EQ(dlg->session().selected(), dummy);
    EXPECT_EQ(dlg->listedMatches().size(), 10u); // five at home, five away
    saveScreenshot(*dlg, QStringLiteral("sched_teams_dummy"));
    EXPECT_EQ(returnFromDialog(), 2); // nothing dated, nothing offered
}

TEST_F(SchedDlgTest, AScreenReaderHearsTheWeeksTheTeamsPatternsAndTheMatches) {
    open();
    const QStringList weeks = test::accessibleRowNames(*dlg->scheduleList());
    ASSERT_EQ(weeks.size(), 10);
    EXPECT_EQ(weeks.first(), QStringLiteral("Fixture 01"));
    EXPECT_EQ(weeks.last(), QStringLiteral("Fixture 10"));
    test::expectDrawnTextsHeard(*dlg);
    const QStringList matches = test::accessibleRowNames(*dlg->matchList());
    ASSERT_EQ(matches.size(), 3);
    for (const QString& match : matches)
        EXPECT_TRUE(match.contains(QStringLiteral(" v ")) && match.endsWith(QStringLiteral(", week 01, round 1")))
            << match.toStdString();

    // A team's pattern says where it plays each week: as often at home as its matches say.
    QTest::mouseClick(controlOf(*dlg, SchedDlg::TeamsRadio), Qt::LeftButton);
    const int row = 1;
    QTest::mouseClick(dlg->scheduleList()->viewport(), Qt::LeftButton, {},
                      dlg->scheduleList()->visualItemRect(dlg->scheduleList()->item(row)).center());
    const QString team = QString::fromStdString(teamName(row));
    const QString heard = test::accessibleRowNames(*dlg->scheduleList()).value(row);
    ASSERT_TRUE(heard.startsWith(team + QStringLiteral(", "))) << heard.toStdString();
    const QStringList pattern = heard.mid(team.size() + 2).split(QLatin1Char(' '));
    EXPECT_EQ(pattern.size(), 10);
    int home = 0;
    for (const QString& match : test::accessibleRowNames(*dlg->matchList()))
        if (match.startsWith(team + QStringLiteral(" v "))) ++home;
    EXPECT_EQ(pattern.count(QStringLiteral("H")), home);
    EXPECT_EQ(pattern.count(QStringLiteral("A")), 10 - home);

    // The run bars say the longest runs they draw: the longest of any team's pattern as heard.
    QList<QStringList> patterns;
    for (const QString& row : test::accessibleRowNames(*dlg->scheduleList()))
        patterns.append(row.section(QStringLiteral(", "), -1).split(QLatin1Char(' ')));
    for (const auto& [bar, side] : {std::pair{int(SchedDlg::HomeBar), QStringLiteral("H")},
                                    std::pair{int(SchedDlg::AwayBar), QStringLiteral("A")}}) {
        const QString name = controlOf(*dlg, bar)->accessibleName();
        const QRegularExpressionMatch run =
            QRegularExpression(QStringLiteral("^Longest (home|away) run: ([0-9]+) weeks, weeks ([0-9]+) to ([0-9]+)$"))
                .match(name);
        ASSERT_TRUE(run.hasMatch()) << name.toStdString();
        const int from = run.captured(3).toInt(), to = run.captured(4).toInt();
        EXPECT_EQ(run.captured(2).toInt(), to - from + 1);
        int longest = 0;
        bool drawnRunHeard = false;
        for (const QStringList& weeksOfTeam : patterns) {
            for (int week = 0, length = 0; week < weeksOfTeam.size(); ++week) {
                length = weeksOfTeam[week] == side ? length + 1 : 0;
                longest = std::max(longest, length);
            }
            bool all = to <= weeksOfTeam.size();
            for (int week = from; all && week <= to; ++week) all = weeksOfTeam[week - 1] == side;
            drawnRunHeard = drawnRunHeard || all;
        }
        EXPECT_EQ(to - from + 1, longest) << name.toStdString();
        EXPECT_TRUE(drawnRunHeard) << name.toStdString();
    }
}

TEST_F(SchedDlgTest, ADatedWeekIsCommittedAtReturnAndReplacesTheRoundsFixtures) {
    open();
    const std::uint32_t resting = restingTeam(1);
    ASSERT_NE(resting, 0u);
    std::vector<std::uint32_t> others = ids;
    others.erase(std::find(others.begin(), others.end(), resting));
    // In the week's round: the resting team's result goes, another division's fixture stays; a
    // fixture in another round stays too.
    addFixture(db, kWeekOne, resting, others[0], kStatusPlayed, 2, 1, false, kRound);
    addFixture(db, kWeekOne, fourIds[0], fourIds[1], 0, 0, 0, false, kRound);
    addFixture(db, kWeekOne, others[1], others[2], kStatusPlayed, 1, 1, false, kRound + 1);

    dateWeek(0, kWeekOne);
    EXPECT_EQ(weekItemText(dlg->session().scheduler(), 1), DateClass::longText(kWeekOne));
    EXPECT_EQ(dlg->session().scheduler().weekRound(1), kRound);
    EXPECT_TRUE(dlg->session().scheduler().dirty());
    saveScreenshot(*dlg, QStringLiteral("sched_week_dated"));

    // The resting team's played result is named in the question.
    QString question;
    answerNextMessage(QMessageBox::Yes, &question);
    EXPECT_EQ(returnFromDialog(), 1);
    EXPECT_EQ(question, QStringLiteral("Confirm (#1031)|Committing this schedule replaces 1 played result(s), on "
                                       "Sat 10 Aug 2024, with fixtures not yet played. Do you wish to commit this "
                                       "schedule to the database?"));

    int scheduled = 0;
    bool otherKept = false, otherRoundKept = false;
    for (const FixtureRecord& f : fixturesOn(kWeekOne)) {
        EXPECT_NE(+f.homeTeam, resting);
        EXPECT_NE(+f.awayTeam, resting);
        if (f.homeTeam == fourIds[0])
            otherKept = true;
        else if (f.round == kRound + 1)
            otherRoundKept = true;
        else
            ++scheduled;
    }
    EXPECT_EQ(scheduled, 2); // the dummy's match is never stored
    EXPECT_EQ(fixturesOn(kWeekOne).size(), 4u);
    EXPECT_TRUE(otherKept);
    EXPECT_TRUE(otherRoundKept);
    EXPECT_EQ(db.matchDayCount(), 1u); // the weeks without a date are skipped
}

// The calendar goes on past the year 9999, which no fixture may have.
TEST_F(SchedDlgTest, AWeekDatedAfterTheLastDayOf9999IsRefused) {
    open();
    QString shown;
    onNextModal<CalendarDlg>([&shown](CalendarDlg* calendar) {
        while (DateClass::year(calendar->selectedDate()) < 10000) calendar->command(CalendarDlg::NextYear);
        answerNextMessage(QMessageBox::Ok, &shown);
        pickInCalendar(*calendar, calendar->selectedDate());
    });
    doubleClickWeek(0);
    QTRY_VERIFY(!shown.isEmpty());
    EXPECT_EQ(shown, QStringLiteral("Error (#3020)|A fixture cannot be dated after 31 Dec 9999!"));
    EXPECT_EQ(dlg->session().scheduler().weekDate(1), 0);
    EXPECT_FALSE(dlg->session().scheduler().dirty());
}

TEST_F(SchedDlgTest, ADivisionChangeOffersTheCommitAndClearsTheWeekDates) {
    open();
    dateWeek(2, kWeekOne);
    ASSERT_EQ(dlg->session().scheduler().weekDate(3), kWeekOne);

    QString question;
    // Changing the division below raises the question from within setCurrentIndex, so the answer
    // has to be ready before it.
    answerNextMessage(QMessageBox::No, &question);
    auto* combo = controlOf<QComboBox>(*dlg, SchedDlg::DivisionCombo);
    combo->setCurrentIndex(combo->findText(QStringLiteral("Four Teams")));
    EXPECT_TRUE(
        question.endsWith(QStringLiteral("(#1015)|Do you wish to commit this schedule to the database?")));
    EXPECT_EQ(db.currentDivision(), four.id);
    // Four teams need no dummy: three weeks for each half of the season make six.
    EXPECT_EQ(dlg->scheduleList()->count(), 6);
    EXPECT_EQ(dlg->session().scheduler().weekDate(3), 0);
    EXPECT_TRUE(controlOf(*dlg, SchedDlg::ReturnButton)->isEnabled());
    saveScreenshot(*dlg, QStringLiteral("sched_division_changed"));

    EXPECT_EQ(returnFromDialog(), 2); // declined: nothing offered again
    EXPECT_TRUE(fixturesOn(kWeekOne).empty());
    // The current division is checked only after the dialog is destroyed, with "Four Teams" having
    // been current until it was left.
    dlg.reset();
    EXPECT_EQ(db.currentDivision(), five.id); // the opening division is current again
}

// Dating a season is a click a week: the calendar opens on the week's own date, else a week after
// the previous week's, else on the division's first match day. Afterwards the keys move through
// the weeks again, not the division box.
TEST_F(SchedDlgTest, TheCalendarOpensAWeekOnAndTheKeysGoBackToTheWeeks) {
    constexpr PackedDate kFirstMatchDay = packDate(2024, 7, 6);
    addFixture(db, packDate(2024, 6, 1), fourIds[0], fourIds[1]); // another division's
    addFixture(db, kFirstMatchDay, ids[0], ids[1]);
    open();
    // Each step builds on the ones before. Row 0 has no date and no week before it, so it opens on
    // the first match day. Row 1 opens on 17 August, seven days after row 0. Row 0 then opens on
    // its own date. Row 1 was cancelled and has none, so row 2 goes back to the first match day
    // and not to row 0's date.
    const struct {
        int row;
        PackedDate opensOn;
        PackedDate picked; // 0: the calendar is cancelled
    } steps[] = {{0, kFirstMatchDay, kWeekOne},
                 {1, DateClass::addDays(kWeekOne, 7), 0},
                 {0, kWeekOne, kWeekOne},
                 {2, kFirstMatchDay, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.row);
        // No calendar day has this value, so a calendar that never opened fails the comparison
        // below.
        PackedDate opensOn = -1;
        onNextModal<CalendarDlg>([&](CalendarDlg* calendar) {
            opensOn = calendar->selectedDate();
            if (step.picked)
                pickInCalendar(*calendar, step.picked);
            else
                static_cast<QDialog*>(calendar)->reject();
        });
        doubleClickWeek(step.row);
        EXPECT_EQ(opensOn, step.opensOn);
        EXPECT_EQ(dlg->focusWidget(), dlg->scheduleList());
    }
    auto* combo = controlOf<QComboBox>(*dlg, SchedDlg::DivisionCombo);
    const int division = combo->currentIndex();
    // The key goes to whichever widget has the focus. The last step left the list on row 2, so
    // Down must reach row 3 while the division box stays put.
    QTest::keyClick(dlg->focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dlg->scheduleList()->currentRow(), 3);
    EXPECT_EQ(combo->currentIndex(), division);
    EXPECT_EQ(dlg->session().scheduler().weekDate(1), kWeekOne);
}

// Without a mouse: Return (or Space) on a week opens its calendar, Return there dates it, and the
// closing question, whose default is No when played results would go, is answered by keys.
TEST_F(SchedDlgTest, AScheduleIsDatedAndCommittedByKeysAlone) {
    // Return on the calendar's focused day, the one it opens on.
    const auto returnInNextCalendar = [] {
        onNextModal<CalendarDlg>([](CalendarDlg* calendar) {
            QWidget* day = calendar->focusWidget();
            EXPECT_NE(day, nullptr);
            if (day)
                QTest::keyClick(day, Qt::Key_Return);
            else
                static_cast<QDialog*>(calendar)->reject();
        });
    };
    addFixture(db, kWeekOne, ids[0], ids[1], kStatusPlayed, 2, 1, false, kRound); // the calendar opens here
    open();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    OwnerDrawList* weeks = dlg->scheduleList();
    weeks->setFocus();
    ASSERT_TRUE(waitUntil([weeks] { return weeks->hasFocus(); }));
    QTest::keyClick(weeks, Qt::Key_Home);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        returnInNextCalendar();
        QTest::keyClick(weeks, key);
        EXPECT_TRUE(dlg->isVisible()); // Return dated the week; it did not leave
        EXPECT_EQ(dlg->focusWidget(), weeks);
        QTest::keyClick(weeks, Qt::Key_Down);
    }
    EXPECT_EQ(dlg->session().scheduler().weekDate(1), kWeekOne);
    EXPECT_EQ(dlg->session().scheduler().weekDate(2), DateClass::addDays(kWeekOne, 7));

    // Leaving by keys: Return on "Return", then Return in the question takes its default, No.
    QWidget* returnButton = controlOf(*dlg, SchedDlg::ReturnButton);
    returnButton->setFocus();
    QString question;
    onNextModal<QMessageBox>([&question](QMessageBox* box) {
        question = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        if (box->isVisible()) {
            ADD_FAILURE() << "Return did not answer";
            box->done(QMessageBox::No);
        }
    });
    int result = -1;
    QObject::connect(dlg.get(), &QDialog::finished, [&result](int code) { result = code; });
    QTest::keyClick(returnButton, Qt::Key_Return);
    EXPECT_TRUE(question.contains(QStringLiteral("replaces 1 played result(s)"))) << question.toStdString();
    EXPECT_EQ(result, 2);
    EXPECT_EQ(fixturesOn(kWeekOne).size(), 1u);
    EXPECT_EQ(+fixturesOn(kWeekOne)[0].homeGoals, 2);

    // Once more, committing: Yes by its key.
    open();
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    dlg->scheduleList()->setFocus();
    returnInNextCalendar();
    QTest::keyClick(dlg->scheduleList(), Qt::Key_Return);
    onNextModal<QMessageBox>([](QMessageBox* box) {
        QTest::keyClick(box->button(QMessageBox::Yes), Qt::Key_Space); // tabbed to, then Space
        if (box->isVisible()) {
            ADD_FAILURE() << "Space on Yes did not answer";
            box->done(QMessageBox::No);
        }
    });
    result = -1;
    QObject::connect(dlg.get(), &QDialog::finished, [&result](int code) { result = code; });
    controlOf(*dlg, SchedDlg::ReturnButton)->setFocus();
    QTest::keyClick(controlOf(*dlg, SchedDlg::ReturnButton), Qt::Key_Return);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(fixturesOn(kWeekOne).size(), 2u); // the week's two matches, nothing played
    for (const FixtureRecord& f : fixturesOn(kWeekOne)) EXPECT_EQ(+f.status, kStatusNotPlayed);
}

// The question on leaving offers Cancel besides Yes and No: the dialog stays with its dates.
TEST_F(SchedDlgTest, CancelInTheClosingQuestionStaysInTheDialogWithTheDates) {
    open();
    dateWeek(0, kWeekOne);
    answerNextMessage(QMessageBox::Cancel);
    EXPECT_EQ(returnFromDialog(), -1); // not left
    // Cancel stops the leaving itself, not only the commit: the dialog is still up and usable, so
    // it can be asked to leave once more.
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->session().scheduler().weekDate(1), kWeekOne);
    EXPECT_TRUE(controlOf(*dlg, SchedDlg::ReturnButton)->isEnabled());

    // Still dated, so asked again; Yes commits.
    QString question;
    answerNextMessage(QMessageBox::Yes, &question);
    EXPECT_EQ(returnFromDialog(), 1);
    EXPECT_FALSE(question.isEmpty());
    EXPECT_FALSE(fixturesOn(kWeekOne).empty());
}

// Names of 24 characters, the longest a team has, stand whole in the match lines of both display
// modes; beside a team's weeks they end in an ellipsis before the weeks start.
// The week scale's numbers never print over each other: five teams' ten weeks are each numbered
// by their last digit, twenty teams' 38 weeks every fifth week (every tenth where the scale is
// too narrow even for that).
TEST_F(SchedDlgTest, TheWeekScaleNumbersStandApart) {
    const DivisionRecord twenty = defineDivision(db, "Twenty Teams");
    for (int team = 1; team <= 20; ++team) defineTeam(db, twenty, "Team " + std::to_string(team));
    const struct {
        DivisionRecord division;
        QStringList numbers; // one of these
    } cases[] = {
        {five, {QStringLiteral("1 2 3 4 5 6 7 8 9 0")}},
        {twenty, {QStringLiteral("5 10 15 20 25 30 35"), QStringLiteral("10 20 30")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(textOf(c.division.name));
        db.selectDivision(c.division.id);
        open();
        std::vector<DrawnText> drawn = textDrawnBy(*controlOf(*dlg, SchedDlg::WeekScale));
        std::sort(drawn.begin(), drawn.end(), [](const DrawnText& a, const DrawnText& b) { return a.at.x() < b.at.x(); });
        QStringList numbers;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            numbers << drawn[i].text;
            if (i > 0) {
                EXPECT_LE(drawn[i - 1].rect.right(), drawn[i].rect.left()) << drawn[i].text.toStdString();
            }
        }
        EXPECT_TRUE(c.numbers.contains(numbers.join(QLatin1Char(' ')))) << numbers.join(QLatin1Char(' ')).toStdString();
        saveScreenshot(*dlg, QStringLiteral("sched_week_scale_") + QString::number(numbers.size()));
        dlg.reset();
    }
}

// Names of 24 characters, the longest a team has, stand whole in the match lines of both display
// modes; beside a team's weeks they end in an ellipsis before the weeks start.
TEST_F(SchedDlgTest, LongNamesStandWholeInTheirColumns) {
    const QString& heathcote = kLongName;
    const QString netherholt = QStringLiteral("Netherholt Athletic Club");
    // An ASSERT that fails inside the helper ends only the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(renameTeam(db, ids[0], heathcote));
    ASSERT_NO_FATAL_FAILURE(renameTeam(db, ids[1], netherholt));
    open();
    // A drawn text that begins with the name's first four letters must be the entire name. One cut
    // short with an ellipsis still begins that way, so it is found and fails.
    const auto expectWhole = [&](QWidget& list, const QString& name) {
        const std::vector<DrawnText> drawn = textDrawnBy(list);
        EXPECT_TRUE(expectNameApart(drawn, name, list.width())) << name.toStdString();
        for (const DrawnText& item : drawn) {
            if (item.text.startsWith(name.left(4))) {
                EXPECT_EQ(item.text, name);
            }
        }
    };
    expectWhole(*dlg->matchList()->viewport(), heathcote);
    saveScreenshot(*dlg, QStringLiteral("sched_long_names_weeks"));

    QTest::mouseClick(controlOf(*dlg, SchedDlg::TeamsRadio), Qt::LeftButton);
    // The teams are not in the order in which they were added, so the row is looked up by name.
    const int row =
        int(std::find_if(dlg->session().scheduler().teams().begin(), dlg->session().scheduler().teams().end(),
                         [&](const ScheduleTeam& t) { return t.name == heathcote.toStdString(); }) -
            dlg->session().scheduler().teams().begin());
    dlg->scheduleList()->setCurrentRow(row);
    for (const QString& name : {heathcote, netherholt}) {
        expectWhole(*dlg->matchList()->viewport(), name);
        EXPECT_TRUE(expectNameApart(textDrawnBy(*dlg->scheduleList()->viewport()), name,
                                    dlg->scheduleList()->viewport()->width()));
    }
    // Names beside the weeks may be shortened here, but their boxes must end before the column
    // where the weeks are drawn.
    for (const DrawnText& item : textDrawnBy(*dlg->scheduleList()->viewport()))
        EXPECT_LE(item.rect.right(), dlg->columns().pattern) << item.text.toStdString();
    saveScreenshot(*dlg, QStringLiteral("sched_long_names_teams"));
}

TEST_F(SchedDlgTest, RunsOfFourWeeksOrMoreAreDrawnRedShorterOnesBlue) {
    open();
    const int width = controlOf(*dlg, SchedDlg::HomeBar)->width();
    const auto barMiddle = [&](const LongestRuns& runs) {
        const PixelRange bar = runBar(width, 10, runs.homeStart, runs.homeEnd);
        return (bar.left + bar.right) / 2;
    };
    const LongestRuns built = dlg->session().scheduler().runs();
    ASSERT_LT(built.homeEnd - built.homeStart, kLongRun);
    EXPECT_EQ(barPixel(SchedDlg::HomeBar, barMiddle(built)), QColor(0, 0, 255));
    const PixelRange builtBar = runBar(width, 10, built.homeStart, built.homeEnd);
    EXPECT_EQ(barPixel(SchedDlg::HomeBar, builtBar.left > 0 ? 0 : width - 1), QColor(192, 192, 192));

    dlg.reset();
    test::writeFile(path("SCHEDULE.SCH"), tableWithLongRuns());
    open();
    const LongestRuns runs = dlg->session().scheduler().runs();
    ASSERT_GE(runs.homeEnd - runs.homeStart, kLongRun);
    EXPECT_EQ(barPixel(SchedDlg::HomeBar, barMiddle(runs)), QColor(255, 0, 0));
    saveScreenshot(*dlg, QStringLiteral("sched_long_runs"));
}

TEST_F(SchedDlgTest, AMissingOrShortPatternFileGives3013AndTheDialogDoesNotOpen) {
    const std::string table = test::readFile(GOALVANE_SCHEDULE_PATTERN_FILE);
    for (const bool missing : {true, false}) {
        if (missing)
            QFile::remove(QString::fromStdString(path("SCHEDULE.SCH")));
        else
            test::writeFile(path("SCHEDULE.SCH"), table.substr(0, table.size() - 10));
        QString message;
        answerNextMessage(QMessageBox::Ok, &message);
        SchedDlg dialog(db, settings, nullptr);
        EXPECT_EQ(dialog.run(), 2);
        EXPECT_EQ(message, QStringLiteral("Error (#3013)|Unable to open file!"));
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(db.currentDivision(), five.id);
}

TEST_F(SchedDlgTest, PrintsTheSelectedTeamsPageToPdfAndRefusesTwoTeams) {
    open();
    QTest::mouseClick(controlOf(*dlg, SchedDlg::TeamsRadio), Qt::LeftButton);
    dlg->scheduleList()->setCurrentRow(2);
    const QString pdf = QString::fromStdString(path("teams.pdf"));
    int first = 0, last = 0;
    onNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
        first = dialog->fromPage();
        last = dialog->toPage();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(pdf);
        dialog->accept();
    });
    dlg->command(SchedDlg::PrintButton);
    EXPECT_EQ(first, 2); // the third row's team; the stand-in of the first row has no page
    EXPECT_EQ(last, 2);
    EXPECT_EQ(test::readFile(path("teams.pdf")).substr(0, 4), "%PDF");
    EXPECT_TRUE(controlOf(*dlg, SchedDlg::ReturnButton)->isEnabled());
    dlg.reset();

    const DivisionRecord pair = defineDivision(db, "Pair");
    defineTeam(db, pair, "Upton Vale");
    defineTeam(db, pair, "Thornbury");
    open();
    QString message;
    answerNextMessage(QMessageBox::Ok, &message);
    dlg->command(SchedDlg::PrintButton);
    EXPECT_EQ(message, QStringLiteral("Warning (#2004)|Inappropriate number of teams in current division!"));
    EXPECT_EQ(dlg->scheduleList()->count(), 0); // no season for two teams
    saveScreenshot(*dlg, QStringLiteral("sched_two_teams"));
}

TEST_F(SchedDlgTest, TheMatchSchedulePreviewsAsOnePage) {
    open();
    dateWeek(0, kWeekOne);
    onNextModal<QPrintDialog>([](QPrintDialog* dialog) {
        EXPECT_EQ(dialog->fromPage(), 1);
        dialog->findChild<QPushButton*>(QStringLiteral("PreviewButton"))->click();
    });
    int pages = 0;
    onNextModal<QPrintPreviewDialog>([&pages](QPrintPreviewDialog* preview) {
        preview->resize(900, 1100);
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        EXPECT_TRUE(waitUntil([widget] { return widget->pageCount() > 0; }));
        pages = widget->pageCount();
        saveScreenshot(*preview, QStringLiteral("sched_match_schedule_preview"));
        preview->reject();
    });
    dlg->command(SchedDlg::PrintButton);
    EXPECT_EQ(pages, 1);
}

TEST_F(SchedDlgTest, EscapeWaitsForTheFirstScheduleThenLeavesAsReturnDoes) {
    // Written out here because open() returns only when the first schedule is made, and this test
    // needs the moment before that.
    dlg = std::make_unique<SchedDlg>(db, settings, nullptr);
    ASSERT_TRUE(dlg->initialise());
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_TRUE(dlg->isVisible()); // the first schedule is still to come
    ASSERT_TRUE(waitUntil([this] { return controlOf(*dlg, SchedDlg::ReturnButton)->isEnabled(); }));

    dateWeek(0, kWeekOne);
    QString question;
    answerNextMessage(QMessageBox::No, &question);
    // The same key now raises the commit question. Answering No leaves the dialog with 2 and
    // stores nothing, as with Return.
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(
        question.endsWith(QStringLiteral("(#1015)|Do you wish to commit this schedule to the database?")));
    EXPECT_EQ(dlg->result(), 2);
    EXPECT_TRUE(fixturesOn(kWeekOne).empty());
}

// From the main window: "Schedule" shows only with scheduling enabled, and a schedule committed
// there is in the table's database and saved when the main window is back.
TEST_F(MainDlgTest, ScheduleOpensTheSchedulingDialogAndACommitIsSaved) {
    test::writeFile(path("SCHEDULE.SCH"), test::readFile(GOALVANE_SCHEDULE_PATTERN_FILE));
    FixtureLeague league;
    writeDataFile([&league](DataOps& data) { league = buildFixtureLeague(data); });
    open();
    setOptions(db->options() & ~EnableScheduling);
    EXPECT_FALSE(button(MainDlg::ScheduleButton)->isVisible());
    setOptions(db->options() | EnableScheduling);
    ASSERT_TRUE(button(MainDlg::ScheduleButton)->isVisible());

    bool opened = false;
    onNextModal<SchedDlg>([&](SchedDlg* schedule) {
        opened = true;
        ASSERT_TRUE(
            waitUntil([schedule] { return controlOf(*schedule, SchedDlg::ReturnButton)->isEnabled(); }));
        EXPECT_EQ(schedule->size(), dlg->size());
        onNextModal<CalendarDlg>([](CalendarDlg* calendar) {
            pickInCalendar(*calendar, kMatchDay);
            QTimer::singleShot(0, [] {
                auto* schedule = qobject_cast<SchedDlg*>(QApplication::activeModalWidget());
                ASSERT_NE(schedule, nullptr);
                saveScreenshot(*schedule, QStringLiteral("sched_from_main_window"));
                answerNextMessage(QMessageBox::Yes);
                schedule->command(SchedDlg::ReturnButton);
            });
        });
        OwnerDrawList* weeks = schedule->scheduleList();
        const QPoint at = weeks->visualItemRect(weeks->item(0)).center();
        QTest::mouseClick(weeks->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(weeks->viewport(), Qt::LeftButton, {}, at);
    });
    button(MainDlg::ScheduleButton)->click();
    EXPECT_TRUE(opened);
    EXPECT_FALSE(db->isDirty()); // the refresh saved the commit
    FixtureRecord fixture{};
    std::uint32_t count = 0;
    while (db->getFixture(kMatchDay, count, fixture)) ++count;
    EXPECT_EQ(count, 3u); // week 1 of the Premier Division's six teams
    EXPECT_EQ(db->currentDivision(), league.premier.id);
}
