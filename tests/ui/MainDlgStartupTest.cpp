// Start-up: the command line, the first data file, --help, the shipped MASTER.CFG and a new database, a data file that does
// not load, the first-start help, and what gvane16 does differently.

#include "MainDlgFixture.h"
#include "support/TempDir.h"

#include "base/AtomicFile.h"
#include "ui/app/CommandLine.h"
#include "ui/app/FirstDataFile.h"
#include "ui/app/ProgramHelp.h"
#include "ui/help/HelpWindow.h"
#include "ui/main/DamagedDataFile.h"
#include "ui/main/FreeResources.h"

#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include <cerrno>

using namespace goalvane;
using namespace goalvane::test;

TEST(CommandLine, DataFilesAndExchangeFilesNameTheDataFile) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    const std::string here = std::filesystem::current_path().string() + "/";
    test::writeFile(folder + "cup.lgx", "FILE(CUP.STK) 19970816\r\nrest of the file\r\n");
    test::writeFile(folder + "sneaky.lgx", "FILE(..\\..\\secret\\LEAGUE.STK)\n");
    test::writeFile(folder + "plain.lgx", "no file named here\n");
    test::writeFile(folder + "Échange.lgx", "FILE(R\xE9sultats.STK)\r\n"); // cp1252 inside
    DataOps saved(nullptr);
    ASSERT_TRUE(saved.save(folder + "league-backup", true)); // a data file by its header alone
    ASSERT_TRUE(saved.save(folder + "CUP.STK", true));
    ASSERT_TRUE(saved.save(folder + "Résultats.STK", true));
    ASSERT_TRUE(saved.save(folder + "chosen.stk", true));
    const std::string headerOnly = test::readFile(folder + "league-backup").substr(0, 28);
    test::writeFile(folder + "short-header", headerOnly); // too short to hold the directory
    test::writeFile(folder + "lost.lgx", "FILE(LOST.STK)\r\n");
    // Data files elsewhere: named by an absolute path, or through a link beside the exchange file.
    std::filesystem::create_directories(folder + "elsewhere");
    ASSERT_TRUE(saved.save(folder + "elsewhere/OTHER.STK", true));
    test::writeFile(folder + "absolute.lgx", "FILE(" + folder + "elsewhere/OTHER.STK)\r\n");
    std::filesystem::create_symlink(folder + "elsewhere/OTHER.STK", folder + "LINKED.STK");
    test::writeFile(folder + "linked.lgx", "FILE(LINKED.STK)\r\n");
    const std::optional<std::string> none;
    const struct {
        std::string lastDataFile; // "" = none yet
        std::string argument;
        std::optional<std::string> answer; // the data file chosen when the named one is not found
        std::string dataFile;              // afterwards
        std::string autoImport;            // afterwards
        bool asked;
    } cases[] = {
        // A data file named on the command line is taken from the current directory, whatever
        // the last data file was, and kept as an absolute path.
        {"C:\\DATA\\SOCCER.STK", "LEAGUE.STK", none, here + "LEAGUE.STK", "", false},
        {"/home/me/soccer.stk", "demo.stk", none, here + "demo.stk", "", false},
        {"", "./league.stk", none, here + "league.stk", "", false},
        {"/home/me/soccer.stk", "other/../other/cup.Stk", none, here + "other/cup.Stk", "", false},
        {"/home/me/soccer.stk", "/data/league.STK", none, "/data/league.STK", "", false},
        {"/home/me/soccer.stk", folder + "league-backup", none, folder + "league-backup", "", false},
        {"/home/me/soccer.stk", folder + "short-header", none, "/home/me/soccer.stk", "", false},
        // The one an exchange file names is found beside it (the look-up has its own tests).
        {"C:\\DATA\\SOCCER.STK", folder + "cup.lgx", none, folder + "CUP.STK", folder + "cup.lgx", false},
        {"", folder + "cup.lgx", none, folder + "CUP.STK", folder + "cup.lgx", false},
        {"/home/me/soccer.stk", folder + "Échange.lgx", none, folder + "Résultats.STK", folder + "Échange.lgx",
         false},
        // Found outside the exchange file's folder and the last data file's: asked first; the
        // answer takes the import, or nothing changes. Beside the last data file, not asked.
        {"/home/me/soccer.stk", folder + "absolute.lgx", none, "/home/me/soccer.stk", "", true},
        {"/home/me/soccer.stk", folder + "absolute.lgx", folder + "elsewhere/OTHER.STK",
         folder + "elsewhere/OTHER.STK", folder + "absolute.lgx", true},
        {folder + "elsewhere/soccer.stk", folder + "absolute.lgx", none, folder + "elsewhere/OTHER.STK",
         folder + "absolute.lgx", false},
        {"/home/me/soccer.stk", folder + "linked.lgx", none, "/home/me/soccer.stk", "", true},
        {folder + "elsewhere/soccer.stk", folder + "linked.lgx", none, folder + "LINKED.STK", folder + "linked.lgx",
         false},
        // Not found: the question; cancelled, nothing changes; answered, that file takes the import.
        {"/home/me/soccer.stk", folder + "sneaky.lgx", none, "/home/me/soccer.stk", "", true},
        {"/home/me/soccer.stk", folder + "lost.lgx", folder + "chosen.stk", folder + "chosen.stk",
         folder + "lost.lgx", true},
        // No exchange file, or none that names a data file: nothing at all.
        {"/home/me/soccer.stk", folder + "plain.lgx", none, "/home/me/soccer.stk", "", false},
        {"/home/me/soccer.stk", folder + "missing.lgx", none, "/home/me/soccer.stk", "", false},
        {"/home/me/soccer.stk", "/dev/zero", none, "/home/me/soccer.stk", "", false}, // endless, no line end
        {"/home/me/soccer.stk", "", none, "/home/me/soccer.stk", "", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SettingsFile settings(folder + "case" + std::to_string(n++) + ".ini");
        if (!c.lastDataFile.empty()) settings.writeString("Files", "LastDataFile", c.lastDataFile);
        bool asked = false;
        applyCommandLine(settings, c.argument,
                         [&](const std::string& exchangeFile, const std::string&, const DataFileSearch& search,
                             const std::string& lastDataFile) {
                             asked = true;
                             EXPECT_EQ(exchangeFile, c.argument);
                             EXPECT_FALSE(search.tried.empty());
                             EXPECT_EQ(lastDataFile, c.lastDataFile.empty() ? "soccer.stk" : c.lastDataFile);
                             return c.answer;
                         });
        EXPECT_EQ(settings.readString("Files", "LastDataFile", "soccer.stk"), c.dataFile) << c.argument;
        EXPECT_EQ(settings.readString("Files", "AutoImportFile", ""), c.autoImport) << c.argument;
        EXPECT_EQ(asked, c.asked) << c.argument;
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "LOST.STK"));
}

// Started with no data file remembered: soccer.stk of the current directory when it is there,
// else the one in the per-user data folder, made for it. A remembered one is kept.
TEST(FirstDataFile, TheCurrentDirectorysSoccerStkElseThePerUserFolder) {
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    const std::string terminal = root + "/league", menu = root + "/home", data = root + "/share/goalvane";
    std::filesystem::create_directories(terminal);
    std::filesystem::create_directories(menu);
    test::writeFile(terminal + "/soccer.stk", "a database");

    SettingsFile fromTerminal(root + "/terminal.ini");
    rememberFirstDataFile(fromTerminal, terminal, data);
    EXPECT_EQ(fromTerminal.readString("Files", "LastDataFile", ""), terminal + "/soccer.stk");
    EXPECT_FALSE(std::filesystem::exists(data));

    SettingsFile fromMenu(root + "/menu.ini");
    rememberFirstDataFile(fromMenu, menu, data);
    EXPECT_EQ(fromMenu.readString("Files", "LastDataFile", ""), data + "/soccer.stk");
    EXPECT_TRUE(std::filesystem::is_directory(data));

    // Later starts, from anywhere, keep the file the settings name (an empty name is none).
    rememberFirstDataFile(fromMenu, terminal, root + "/elsewhere");
    EXPECT_EQ(fromMenu.readString("Files", "LastDataFile", ""), data + "/soccer.stk");
    SettingsFile blank(root + "/blank.ini");
    blank.writeString("Files", "LastDataFile", "");
    rememberFirstDataFile(blank, terminal, data);
    EXPECT_EQ(blank.readString("Files", "LastDataFile", ""), terminal + "/soccer.stk");
}

TEST(ProgramInformation, HelpAndVersionWithoutAWindow) {
    const auto help = programInformation(kEdition16, "--help");
    ASSERT_TRUE(help);
    EXPECT_EQ(help->rfind("Usage: gvane16 [DATA.STK | EXCHANGE.LGX]\n", 0), 0u) << *help;
    EXPECT_NE(help->find("~/.config/goalvane/gvane16.ini"), std::string::npos);
    EXPECT_NE(help->find("$XDG_DATA_HOME/goalvane"), std::string::npos);
    EXPECT_EQ(programInformation(kEdition32, "--version"), "gvane32 8.10.06.32\n");
    EXPECT_FALSE(programInformation(kEdition32, "demo.stk"));
}

TEST(FreeResources, PercentagesOfTheMemoryLines) {
    const auto resources = freeResourcesFrom("MemTotal:  1000 kB\nMemFree:  250 kB\nMemAvailable: 700 kB\n"
                                             "SwapTotal: 400 kB\nSwapFree: 100 kB\n");
    ASSERT_TRUE(resources);
    EXPECT_EQ(resources->system, 70);
    EXPECT_EQ(resources->gdi, 25);
    EXPECT_EQ(resources->user, 25);
    EXPECT_EQ(freeResourcesLine(*resources), "RESOURCES:   Sys: 70      GDI: 25      Usr: 25");

    const auto noSwap =
        freeResourcesFrom("MemTotal: 800 kB\nMemFree: 200 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n");
    ASSERT_TRUE(noSwap);
    EXPECT_EQ(noSwap->system, 25); // without MemAvailable the free memory stands in
    EXPECT_EQ(noSwap->user, 100);
    EXPECT_FALSE(freeResourcesFrom("garbage"));
    EXPECT_TRUE(freeResources());
}

TEST(DamagedDataFile, IsSetAsideUnderTheFirstFreeName) {
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/soccer.stk";
    test::writeFile(file, "first");
    const auto first = setAsideDamagedFile(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, dir.path().toStdString() + "/soccer-damaged.stk");
    EXPECT_EQ(test::readFile(*first), "first");
    EXPECT_FALSE(dataFileExists(file));

    test::writeFile(file, "second");
    const auto second = setAsideDamagedFile(file);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, dir.path().toStdString() + "/soccer-damaged-2.stk");
    EXPECT_EQ(test::readFile(*first), "first");
    EXPECT_EQ(test::readFile(*second), "second");
    EXPECT_FALSE(setAsideDamagedFile(file)); // nothing there any more
}

TEST_F(MainDlgTest, AFirstStartTakesTheTableLayoutFromMasterCfg) {
    ASSERT_TRUE(std::filesystem::copy_file(shippedMasterConfig(), path("MASTER.CFG")));
    MainDlg& window = open();
    EXPECT_EQ(
        std::memcmp(&window.tableConfig(), test::readFile(path("MASTER.CFG")).data(), sizeof(MainTableConfig)), 0);
    EXPECT_EQ(text(MainDlg::Legend1), QStringLiteral("League Table"));
    EXPECT_EQ(text(MainDlg::FirstTitle), QStringLiteral("Ply"));
    EXPECT_EQ(db->statusName(2), "Postponed");
    EXPECT_EQ(db->poolsMatchCount(), kDefaultPoolsMatchCount);
    saveScreenshot(window, QStringLiteral("maindlg_first_start"));

    // The new database was saved with it.
    DataOps saved(nullptr);
    ASSERT_TRUE(saved.load(path("soccer.stk")));
    EXPECT_EQ(std::string(textOf(saved.settings().table.legend1[3])), "At Home");
}

TEST_F(MainDlgTest, ADataFileLoadedBeforeKeepsItsOwnLayout) {
    ASSERT_TRUE(std::filesystem::copy_file(shippedMasterConfig(), path("MASTER.CFG")));
    writeDataFile([](DataOps& db) {
        MainTableConfig config;
        db.getTableConfig(config);
        setText(config.legend1[0], "Own Layout");
        db.putTableConfig(config);
    });
    open();
    EXPECT_EQ(text(MainDlg::Legend1), QStringLiteral("Own Layout"));
}

TEST_F(MainDlgTest, ADamagedDataFileIsSetAsideBeforeAnythingIsSavedInItsPlace) {
    ASSERT_TRUE(std::filesystem::copy_file(shippedMasterConfig(), path("MASTER.CFG")));
    std::string damaged(5000, '\0');
    for (std::size_t i = 0; i < damaged.size(); ++i) damaged[i] = static_cast<char>(i * 37 % 251);
    test::writeFile(path("soccer.stk"), damaged);

    QString told;
    QPoint boxCentre, screenCentre;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        told = box->windowTitle() + QLatin1Char('|') + box->text();
        boxCentre = box->frameGeometry().center();
        screenCentre = box->screen()->availableGeometry().center();
        box->button(QMessageBox::Ok)->click();
    });
    MainDlg& window = open();
    EXPECT_TRUE(told.contains(QString::fromStdString(path("soccer.stk")))) << told.toStdString();
    // Shown before the main window, the message is centred on the screen, not in its corner.
    EXPECT_LE((boxCentre - screenCentre).manhattanLength(), 4) << boxCentre.x() << "," << boxCentre.y();
    EXPECT_TRUE(told.contains(QString::fromStdString(path("soccer-damaged.stk")))) << told.toStdString();
    EXPECT_EQ(test::readFile(path("soccer-damaged.stk")), damaged);
    EXPECT_FALSE(window.savingBlocked());
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("< No Leagues >"));
    EXPECT_EQ(text(MainDlg::Legend1), QStringLiteral("League Table"));

    // The new database now lives under the old name; the damaged bytes stay where they were put.
    window.refresh();
    DataOps saved(nullptr);
    EXPECT_TRUE(saved.load(path("soccer.stk")));
    EXPECT_EQ(test::readFile(path("soccer-damaged.stk")), damaged);
}

// While the user reads why the data file did not load, another program saves a good one in its
// place: the window shows that file, and its new database is not saved over it.
TEST_F(MainDlgTest, AFileSavedWhileTheStartsWarningIsOpenIsTakenNotSavedOver) {
    ASSERT_TRUE(std::filesystem::copy_file(shippedMasterConfig(), path("MASTER.CFG"))); // a set-up to save
    test::writeFile(path("soccer.stk"), "not a data file at all");
    questions.onNotLoaded = [this](const QString&) { writeDataFile([](DataOps& data) { buildDemoLeague(data); }); };
    MainDlg& window = open();
    EXPECT_TRUE(waitUntil([this] { return text(MainDlg::LeagueSelector) == QStringLiteral("County League"); }));
    window.command(MainDlg::ExitButton);
    DataOps saved(nullptr);
    ASSERT_TRUE(saved.load(path("soccer.stk")));
    EXPECT_EQ(saved.leagueCount(), 1u);
    EXPECT_EQ(questions.asked.size(), 1);
}

TEST_F(MainDlgTest, TheFirstStartOpensTheIntroductionOnce) {
    settings->writeString("User", "FirstStartUp", "1");
    MainDlg& window = open();
    ASSERT_TRUE(waitUntil([] { return helpWindow() && helpWindow()->isVisible(); }));
    EXPECT_EQ(helpWindow()->browser()->source(), helpTopicUrl(QStringLiteral("Introduction")));
    EXPECT_EQ(settings->readInt("User", "FirstStartUp", 1), 0);
    window.command(MainDlg::HelpButton);
    EXPECT_EQ(helpWindow()->browser()->source(), helpTopicUrl(QStringLiteral("Main Dialog")));
    window.command(MainDlg::ExitButton);
    EXPECT_TRUE(waitUntil([] { return !helpWindow() || !helpWindow()->isVisible(); }));
}

TEST_F(MainDlgTest, Gvane16ShowsItsVersionAndTheFreeResourcesLine) {
    settings->writeString("Debug", "Resources", "1");
    open(kEdition16);
    EXPECT_EQ(text(MainDlg::VersionText), QStringLiteral("Version 8.10.06.16"));
    EXPECT_TRUE(waitUntil(
        [this] { return text(MainDlg::DiagnosticLine).startsWith(QStringLiteral("RESOURCES:   Sys: ")); }));
    saveScreenshot(*dlg, QStringLiteral("maindlg_gvane16_resources"));
    dlg.reset();

    settings->writeString("Debug", "Resources", "0");
    open(kEdition16);
    EXPECT_EQ(dlg->findChild<QTimer*>(QStringLiteral("resourcesTimer")), nullptr); // nothing will fill it
    EXPECT_EQ(text(MainDlg::DiagnosticLine), QString());
    EXPECT_EQ(settings->readString("Debug", "Resources", "missing"), "0");
}

TEST_F(MainDlgTest, Gvane32HasNoResourcesLine) {
    settings->writeString("Debug", "Resources", "1");
    open(kEdition32);
    EXPECT_EQ(dlg->findChild<QTimer*>(QStringLiteral("resourcesTimer")), nullptr);
    EXPECT_EQ(text(MainDlg::DiagnosticLine), QString());
}

TEST_F(MainDlgTest, ADataFileThatCannotBeSetAsideIsNeverSavedOver) {
    // A folder in the data file's place: it cannot be read as a data file, nor renamed as one.
    std::filesystem::create_directory(path("soccer.stk"));
    QString told;
    questions.onNotLoaded = [&told](const QString& text) { told = text; };
    MainDlg& window = open();
    EXPECT_TRUE(told.contains(QStringLiteral("could not be set aside"))) << told.toStdString();
    EXPECT_TRUE(window.savingBlocked());

    defineLeague(*db, "League"); // a change, which a refresh would save
    window.refresh();
    EXPECT_TRUE(db->isDirty());
    EXPECT_TRUE(std::filesystem::is_directory(path("soccer.stk")));

    // Saved under another name, the database is saved from then on.
    ASSERT_TRUE(db->save(path("elsewhere.stk"), true));
    EXPECT_FALSE(window.savingBlocked());
    db->markDirty();
    window.refresh();
    EXPECT_FALSE(db->isDirty());

    // Ending with changes that cannot be saved asks first.
    db->setDataFileName(path("soccer.stk")); // back on the blocked name
    db->markDirty();
    QString asked;
    questions.onEndAnyway = [&asked](const QString& text) {
        asked = text;
        return false;
    };
    window.command(MainDlg::ExitButton);
    EXPECT_TRUE(asked.contains(QStringLiteral("End Goalvane anyway?"))) << asked.toStdString();
    EXPECT_TRUE(window.isVisible());
    questions.onEndAnyway = [](const QString&) { return true; };
    window.command(MainDlg::ExitButton);
    EXPECT_FALSE(window.isVisible());
}

// A first start whose data file cannot be written (a file stands where its folder should): the new database's
// own set-up is nothing the user could lose, so neither the start nor "Exit" warns; once the
// user changes something, a failed save is reported and "Exit" asks.
TEST_F(MainDlgTest, ANewDatabaseThatCannotBeSavedWarnsOnlyOnceTheUserChangedSomething) {
    std::filesystem::copy_file(shippedMasterConfig(), path("MASTER.CFG")); // the new database takes it
    test::writeFile(path("data"), "not a folder");
    settings->writeString("Files", "LastDataFile", path("data/soccer.stk"));
    QStringList shown;
    QTimer watch; // every message box is recorded and answered with its default button
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.append(box->text());
            box->defaultButton() ? box->defaultButton()->click() : box->reject();
        }
    });
    watch.start(10);

    MainDlg& untouched = open();
    EXPECT_TRUE(db->isDirty());
    untouched.command(MainDlg::ExitButton); // a question would be asked before it returns
    EXPECT_FALSE(untouched.isVisible());
    EXPECT_EQ(shown, QStringList()) << shown.join(u'|').toStdString();

    MainDlg& changed = open();
    defineLeague(*db, "League");
    changed.refresh();
    ASSERT_TRUE(waitUntil([&shown] { return !shown.isEmpty(); }));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("could not be saved"))) << shown[0].toStdString();
    // The system's reason follows the name.
    const QString reason = QString::fromStdString(systemReason(ENOTDIR)); // in the system's language
    EXPECT_TRUE(shown[0].contains(QStringLiteral("soccer.stk: ") + reason + u'.')) << shown[0].toStdString();
    changed.command(MainDlg::ExitButton); // asks, and No is the default: it stays
    ASSERT_TRUE(waitUntil([&shown] { return shown.size() >= 2; }));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains(QStringLiteral("End Goalvane anyway?"))) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains(QStringLiteral(": ") + reason + u'.')) << shown[1].toStdString();
    EXPECT_TRUE(changed.isVisible());
}
