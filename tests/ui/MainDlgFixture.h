#pragma once

// What the main window tests share: a folder with the settings file and the data file, as the
// program has them at a start, a small league database to show, and helpers that wait for the
// window and answer its popups; its questions about the data file are answered by script where a
// test sets one.

#include "MainDlgScriptedQuestions.h"
#include "UiTestSupport.h"

#include "base/Progress.h"
#include "base/SettingsFile.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "league/Statistics.h"
#include "league/TableConfigFile.h"
#include "store/DateClass.h"
#include "store/PackedDate.h"
#include "ui/main/Edition.h"
#include "ui/main/MainDlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace goalvane::test {

// The MASTER.CFG that ships beside the program.
inline std::string shippedMasterConfig() {
    return (std::filesystem::path(GOALVANE_SOURCE_DIR) / "resources/MASTER.CFG").string();
}

inline QWidget* controlOf(QWidget& window, int id) {
    return window.findChild<QWidget*>(QStringLiteral("c%1").arg(id));
}

template <class T> T* controlOf(QWidget& window, int id) {
    return window.findChild<T*>(QStringLiteral("c%1").arg(id));
}

// Lets the event loop run until done() holds or the time is up; whether it held.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 3000) {
    return QTest::qWaitFor(done, milliseconds);
}

// Hands the next popup menu to action once it is shown.
inline void onNextPopup(std::function<void(QMenu*)> action) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, action] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            timer->stop();
            timer->deleteLater();
            action(menu);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// Answers the next message box with button.
inline void answerNextMessage(QMessageBox::StandardButton button, QString* text = nullptr) {
    onNextModal<QMessageBox>([button, text](QMessageBox* box) {
        if (text) *text = box->windowTitle() + QLatin1Char('|') + box->text();
        box->button(button)->click();
    });
}

// Types file into the next system file dialog and accepts it. The dialog selects the proposed
// file in its list once it has read its folder, in the background, and a selected file wins over
// a typed name unless the name box has the focus; the selection is cleared before the name is
// typed.
inline void chooseInNextFileDialog(const std::string& file) {
    onNextModal<QFileDialog>([file](QFileDialog* chooser) {
        auto* list = chooser->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        list->clearSelection();
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(file));
        static_cast<QDialog*>(chooser)->accept();
    });
}

// --- Building a database the way the definition dialogs do ------------------------------------
// define...: records as the dialogs make them (points, sort criteria, colours, empty form), unlike
// the bare records of tests/support's add... steps; the program's own addLeague and the like are
// the definition commands.

// Win 3 points, draws 1; pools points as a coupon pays them (tenths).
inline std::uint32_t defineLeague(DataOps& db, const std::string& name) {
    LeagueRecord league{};
    setText(league.name, name);
    const std::int16_t teamPoints[5] = {30, 10, 10, 10, 0};
    const std::int16_t poolsPoints[5] = {15, 20, 30, 30, 30};
    std::memcpy(league.teamPoints, teamPoints, sizeof teamPoints);
    std::memcpy(league.poolsPoints, poolsPoints, sizeof poolsPoints);
    EXPECT_GE(db.saveLeague(league), 0);
    EXPECT_TRUE(db.selectLeague(league.id));
    return league.id;
}

// Sorted by points, goal difference, goals scored and name.
inline DivisionRecord defineDivision(DataOps& db, const std::string& name, int promotion = 0,
                                     int demotion = 0, std::uint16_t rank = 500) {
    DivisionRecord division{};
    setText(division.name, name);
    division.rank = rank;
    division.places = static_cast<std::uint16_t>(promotion << 8 | demotion);
    const std::uint8_t criteria[] = {Criterion::TotalBase + 1, Criterion::TotalBase + 13,
                                     Criterion::TotalBase + 11, Criterion::TeamName};
    std::memcpy(division.criteria, criteria, sizeof criteria);
    EXPECT_GE(db.saveDivision(division), 0);
    EXPECT_TRUE(db.selectDivision(division.id));
    return division;
}

inline std::uint32_t defineTeam(DataOps& db, const DivisionRecord& division, const std::string& name,
                                std::uint32_t normal = 0x000000, std::uint32_t disable = 0x808080) {
    TeamRecord team{};
    setText(team.name, name);
    team.divisionId = division.id;
    team.rank = division.rank;
    std::memcpy(team.criteria, division.criteria, sizeof team.criteria);
    team.colourNormal = normal;
    team.colourDisable = disable;
    for (std::uint16_t& entry : team.current.home.form) entry = kNoFormEntry;
    for (std::uint16_t& entry : team.current.away.form) entry = kNoFormEntry;
    EXPECT_TRUE(db.saveTeam(team));
    return team.id;
}

inline void play(DataOps& db, PackedDate date, std::uint32_t home, std::uint32_t away, int homeGoals,
                 int awayGoals) {
    FixtureRecord fixture{};
    fixture.sequence = kSequenceLast;
    fixture.homeTeam = home;
    fixture.awayTeam = away;
    fixture.homeGoals = static_cast<std::int16_t>(homeGoals);
    fixture.awayGoals = static_cast<std::int16_t>(awayGoals);
    fixture.status = kStatusPlayed;
    fixture.flags = FixtureOnCoupon;
    EXPECT_TRUE(db.saveFixture(date, fixture));
}

// A season under way: "County League" with a Premier Division of twelve teams (two promoted
// places, three relegation places) and a First Division of eight, six Saturdays played from
// 16 August 1997, statistics recalculated. The list background, promotion and relegation bands
// have colours of their own so that they show.
inline void buildDemoLeague(DataOps& db) {
    static const char* const premier[] = {"Ashford Town",     "Bramley Athletic", "Castleton Rovers",
                                          "Dunmore United",   "Eastfield City",   "Fernhill Wanderers",
                                          "Glenbrook Albion", "Harlow Park",      "Ivybridge Celtic",
                                          "Kingsmoor",        "Longford Rangers", "Millbrook Harriers"};
    static const char* const first[] = {"Netherby Town",  "Oakham Villa",     "Pendle Forest",
                                        "Queensway Star", "Redcliffe United", "Stanmore Swifts",
                                        "Thornbury",      "Upton Vale"};
    std::optional<MainTableConfig> layout = readTableConfigFile(shippedMasterConfig());
    ASSERT_TRUE(layout);
    db.putTableConfig(*layout);
    defineLeague(db, "County League");
    const auto fill = [&db](const DivisionRecord& division, const char* const* names, int count) {
        std::vector<std::uint32_t> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(defineTeam(db, division, names[i], i == 0 ? 0x800000 : 0x000000, 0x808080));
        // A circle schedule: team 0 stays, the others turn; scores from a fixed pattern.
        for (int week = 0; week < 6; ++week) {
            const PackedDate day = DateClass::addDays(packDate(1997, 8, 16), 7 * week);
            const auto at = [count, week](int i) { return i == 0 ? 0 : 1 + (i - 1 + week) % (count - 1); };
            for (int k = 0; k < count / 2; ++k) {
                const int a = at(k);
                const int b = at(count - 1 - k);
                const int homeGoals = (a * 7 + b * 3 + week) % 4;
                const int awayGoals = (a * 2 + b * 5 + week * 3) % 3;
                if (week % 2 == 0)
                    play(db, day, ids[a], ids[b], homeGoals, awayGoals);
                else
                    play(db, day, ids[b], ids[a], homeGoals, awayGoals);
            }
        }
    };
    fill(defineDivision(db, "Premier Division", 2, 3, 1000), premier, 12);
    fill(defineDivision(db, "First Division", 2, 0, 900), first, 8);
    LeagueRecord league;
    db.getFirstLeague(league);
    db.selectLeague(league.id);
    DivisionRecord division;
    db.getFirstDivision(division);
    db.selectDivision(division.id);

    db.setColour(ColourListBack, 0xF0F0F0);
    db.setColour(ColourPromote, 0xC8F0C8);
    db.setColour(ColourDemote, 0xC8C8F0);
    NoProgress progress;
    recalculate(db, kResetWindowDate, kResetWindowDate, progress);
}

// --- The window ------------------------------------------------------------------------------

// A folder holding the settings file (the first-start help already seen) and the data file
// "soccer.stk", which is also the program's directory (where MASTER.CFG would be).
class MainDlgTest : public ::testing::Test {
protected:
    MainDlgTest() {
        QApplication::setQuitOnLastWindowClosed(false);
        settings = std::make_unique<SettingsFile>(path("gvane32.ini"));
        settings->writeString("User", "FirstStartUp", "0");
        settings->writeString("Files", "LastDataFile", path("soccer.stk"));
        settings->writeString("Files", "HomeDir", path(""));
    }

    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    // Writes a data file built by build, as an earlier run of the program would have left it.
    void writeDataFile(const std::function<void(DataOps&)>& build, const std::string& name = "soccer.stk") {
        DataOps db(nullptr);
        build(db);
        ASSERT_TRUE(db.save(path(name), true));
    }

    // Opens the main window as the program does and waits until its start-up has finished.
    MainDlg& open(const Edition& edition = kEdition32) {
        db = std::make_unique<DataOps>(settings.get());
        dlg = std::make_unique<MainDlg>(*db, *settings, edition, &questions);
        questions.showUnscriptedOn(dlg.get());
        dlg->start();
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        EXPECT_TRUE(waitUntil([this] { return button(MainDlg::ExitButton)->isEnabled(); }));
        return *dlg;
    }

    QWidget* control(int id) const { return controlOf(*dlg, id); }
    QAbstractButton* button(int id) const { return controlOf<QAbstractButton>(*dlg, id); }
    QString text(int id) const {
        QWidget* widget = control(id);
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        if (auto* b = qobject_cast<QAbstractButton*>(widget)) return b->text();
        return {};
    }

    void setOptions(std::uint32_t options) {
        db->setSetting32(SettingOptions, static_cast<std::int32_t>(options));
        dlg->refresh();
    }

    QTemporaryDir dir;
    std::unique_ptr<SettingsFile> settings;
    std::unique_ptr<DataOps> db;
    ScriptedQuestions questions;
    std::unique_ptr<MainDlg> dlg;
};

} // namespace goalvane::test
