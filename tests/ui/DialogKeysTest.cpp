// What the keyboard does in the dialogs: the name of a record opens selected, so typing replaces
// it, and Enter presses a dialog's "Return" ("OK", "Accept").

#include "MainDlgFixture.h"

#include "ui/define/DivisionDlg.h"
#include "ui/define/LeagueDlg.h"
#include "ui/define/TeamDlg.h"
#include "ui/fixtures/FixtureDlg.h"
#include "ui/main/ConfigDlg.h"
#include "ui/main/SysOptDlg.h"

#include <QPushButton>

using namespace goalvane;
using namespace goalvane::test;

namespace {

class DialogKeysTest : public ::testing::Test {
protected:
    DialogKeysTest() : settings(dir.path().toStdString() + "/gvane32.ini") {
        addLeague(db, "County League");
        division = addDivision(db, "Premier Division");
    }

    // Opens dialog, types text into the name edit nameId as a user would and presses Enter;
    // the dialog's result.
    static int typeNameAndEnter(QDialog& dialog, int nameId, const QString& text) {
        int result = -1;
        QTimer::singleShot(0, &dialog, [&] {
            auto* name = controlOf<QLineEdit>(dialog, nameId);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            EXPECT_EQ(name->selectedText(), name->text()); // the whole name is selected
            EXPECT_TRUE(name->hasFocus());
            QTest::keyClicks(name, text);
            saveScreenshot(dialog, dialog.objectName() + QStringLiteral("_name_typed"));
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog.isVisible()) dialog.done(-1); // Enter did nothing
        });
        result = dialog.exec();
        return result;
    }

    QTemporaryDir dir;
    SettingsFile settings;
    DataOps db;
    DivisionRecord division;
};

} // namespace

TEST_F(DialogKeysTest, ANewRecordsNameIsReplacedByTypingAndEnterReturns) {
    LeagueRecord league{};
    setText(league.name, "<< New League >>>");
    LeagueDlg leagueDlg(league, false, nullptr);
    EXPECT_EQ(typeNameAndEnter(leagueDlg, LeagueDlg::NameEdit, QStringLiteral("Valley League")), 1);
    EXPECT_EQ(textOf(league.name), "Valley League");

    DivisionRecord newDivision{};
    setText(newDivision.name, "<< New Division >>>");
    DivisionDlg divisionDlg(db, newDivision, nullptr);
    answerNextMessage(QMessageBox::Yes); // sorted by name only: that is what is meant
    EXPECT_EQ(typeNameAndEnter(divisionDlg, DivisionDlg::NameEdit, QStringLiteral("Second Division")), 1);
    EXPECT_EQ(textOf(newDivision.name), "Second Division");

    TeamRecord team{};
    setText(team.name, "<< New Team >>>");
    team.divisionId = division.id;
    TeamDlg teamDlg(db, team, nullptr);
    EXPECT_EQ(typeNameAndEnter(teamDlg, TeamDlg::NameEdit, QStringLiteral("Kestrel Rovers")), 1);
    EXPECT_EQ(textOf(team.name), "Kestrel Rovers");
}

TEST_F(DialogKeysTest, EveryReturnOkAndAcceptButtonIsItsDialogsDefault) {
    MainTableConfig config{};
    SysOptDlg options(db, settings, nullptr);
    ConfigDlg configDlg(config, settings, false, nullptr);
    FixtureDlg fixtures(db, settings, nullptr);
    DivisionRecord record = division;
    DivisionDlg divisionDlg(db, record, nullptr);
    const struct {
        QDialog* dialog;
        int button;
    } cases[] = {{&options, SysOptDlg::OkButton},
                 {&configDlg, ConfigDlg::AcceptButton},
                 {&fixtures, FixtureDlg::ReturnButton},
                 {&divisionDlg, DivisionDlg::ReturnButton}};
    for (const auto& c : cases) {
        const QList<QPushButton*> defaults = [&] {
            QList<QPushButton*> out;
            for (QPushButton* b : c.dialog->findChildren<QPushButton*>())
                if (b->isDefault()) out.append(b);
            return out;
        }();
        ASSERT_EQ(defaults.size(), 1) << c.dialog->objectName().toStdString();
        EXPECT_EQ(defaults.front(), controlOf<QPushButton>(*c.dialog, c.button));
    }
}
