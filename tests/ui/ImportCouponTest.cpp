// An exchange file imported from the fixtures dialog's import over fixtures stored already: the
// two boxes that take the lines' coupon numbers and venues and mark the fixtures changed, off
// each time the dialog opens.

#include "FixtureLeague.h"
#include "support/TempDir.h"

#include "base/SettingsFile.h"
#include "ui/exchange/ImportDlg.h"
#include "ui/exchange/ImportRes.h"

#include <QCheckBox>
#include <QDir>

using namespace goalvane;
using namespace goalvane::test;

namespace {

class ImportCouponTest : public ::testing::Test {
protected:
    ImportCouponTest() : settings(path("gvane32.ini")), league(buildFixtureLeague(db)) {
        // Next week's match, not yet on a coupon; the exchange line puts it at number 5.
        FixtureRecord fixture{};
        fixture.homeTeam = league.teams[0];
        fixture.awayTeam = league.teams[1];
        fixture.sequence = kSequenceLast;
        db.saveFixture(kDate, fixture);
        test::writeFile(path("next.lgx"),
                             "1997.08.23.00:Ashford Town:0:0:Bramley Athletic:0:County Ground::::5\r\n");
        settings.writeInt("Import", "Flags", ImportAllDates);
        settings.writeString("Import", "ImportFile", path("next.lgx"));
    }

    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    // Imports next.lgx through the dialog with the boxes of the ids in ticks ticked; whether the
    // boxes opened unticked.
    bool importTicking(std::initializer_list<int> ticks) {
        bool openedOff = false;
        onNextModal<ImportDlg>([&, ticks](ImportDlg* dialog) {
            openedOff = true;
            for (const int id : {int(ImportDlg::TakeCouponBox), int(ImportDlg::MarkChangedBox)}) {
                auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("c%1").arg(id));
                openedOff = openedOff && box && !box->isChecked();
                if (box && std::find(ticks.begin(), ticks.end(), id) != ticks.end()) box->setChecked(true);
            }
            onNextModal<ImportRes>([](ImportRes* summary) { summary->command(ImportRes::OkayButton); });
            dialog->command(ImportDlg::ImportButton);
        });
        EXPECT_TRUE(runImport(db, settings, nullptr));
        return openedOff;
    }

    FixtureRecord stored() {
        FixtureRecord fixture{};
        EXPECT_TRUE(db.getFixture(kDate, 0, fixture));
        return fixture;
    }

    static constexpr PackedDate kDate = packDate(1997, 8, 23);
    QTemporaryDir dir;
    SettingsFile settings;
    DataOps db;
    FixtureLeague league;
};

TEST_F(ImportCouponTest, WithoutTheBoxesOnlyTheResultIsTaken) {
    EXPECT_TRUE(importTicking({}));
    EXPECT_EQ(+stored().couponNumber, 0);
    EXPECT_EQ(+stored().venue, 0u);
    EXPECT_EQ(+stored().flags, 0);
}

TEST_F(ImportCouponTest, TheBoxesTakeTheCouponAndVenueAndMarkTheFixtureChanged) {
    EXPECT_TRUE(importTicking({ImportDlg::TakeCouponBox, ImportDlg::MarkChangedBox}));
    EXPECT_EQ(+stored().couponNumber, 5);
    EXPECT_EQ(+stored().venue, league.globalField);
    EXPECT_EQ(+stored().flags, FixtureOnCoupon | FixtureChangedSinceExport);
    // The next import opens with both boxes off again.
    EXPECT_TRUE(importTicking({}));
}

} // namespace
