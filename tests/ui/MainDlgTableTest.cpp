// The division table as drawn: bands, the position, name and twelve cells at the column titles'
// extents, zeroes, the highlight toggle, auto-scroll and a disabled window's colours.

#include "DrawnText.h"
#include "MainDlgFixture.h"
#include "TextRecorder.h"

#include "ui/fixtures/TeamRvwDlg.h"
#include "ui/main/DivisionTableList.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ColourRef.h"
#include "ui/widgets/ListOps.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QPainter>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// The texts of one row of the table as the window draws it.
std::vector<TextRecorder::Text> drawnTexts(MainDlg& window, int row, bool enabled = true) {
    TextRecorder recorder(*window.teamList());
    QPainter painter(&recorder);
    painter.setFont(window.teamList()->font());
    ListRow r;
    r.index = row;
    r.rect = window.teamList()->visualItemRect(window.teamList()->item(row));
    r.enabled = enabled;
    window.drawTeamRow(painter, r);
    painter.end();
    return recorder.texts;
}

// A page whose columns show each kind of cell once.
MainTableConfig cellKindsPage() {
    MainTableConfig config{};
    const struct {
        std::int16_t statistic;
        std::uint8_t sides;
        const char* title;
    } columns[12] = {{1, 3, "Ply"},  {2, 3, "Pts"},  {3, 3, "Pls"},  {4, 0, "Won"},
                     {5, 1, "Drw"},  {13, 3, "GD"},  {14, 1, "G-0"}, {24, 3, "P-0"},
                     {34, 3, "C-0"}, {11, 2, "For"}, {12, 2, "Agt"}, {10, 3, "s/o"}};
    for (int c = 0; c < 12; ++c) {
        config.statistics[0][c] = columns[c].statistic;
        config.sides[0][c] = columns[c].sides;
        setText(config.titles[0][c], columns[c].title);
    }
    for (int k = 0; k < 5; ++k) config.resultIndicators[k][0] = kDefaultResultIndicators[k];
    return config;
}

QRect rowRect(MainDlg& window, int row) {
    return window.teamList()->visualItemRect(window.teamList()->item(row));
}

void clickRow(MainDlg& window, int row) {
    QTest::mouseClick(window.teamList()->viewport(), Qt::LeftButton, {}, rowRect(window, row).center());
}

QImage listImage(MainDlg& window) {
    return window.teamList()->viewport()->grab().toImage();
}

constexpr std::uint32_t kBack = 0xE0E0E0, kPromote = 0x80FF80, kDemote = 0x8080FF;

} // namespace

// The name column holds a name of the full 24 characters; one wider still (in capitals) ends in
// an ellipsis where the first statistics column starts.
TEST_F(MainDlgTest, ALongTeamNameIsClippedToItsColumn) {
    writeDataFile([](DataOps& db) {
        db.putTableConfig(cellKindsPage());
        db.setColour(ColourListBack, kBack);
        defineLeague(db, "League");
        const DivisionRecord division = defineDivision(db, "Division");
        defineTeam(db, division, "WOLVERHAMPTON WANDERERSW", 0x000000);
        defineTeam(db, division, kLongName.toStdString(), 0x000000);
    });
    MainDlg& window = open();
    QWidget* rows = window.teamList()->viewport();
    const std::vector<DrawnText> drawn = textDrawnBy(*rows);
    EXPECT_TRUE(expectNameApart(drawn, QStringLiteral("WOLVERHAMPTON WANDERERSW"), rows->width()));
    EXPECT_TRUE(expectNameApart(drawn, kLongName, rows->width()));
    EXPECT_TRUE(
        std::any_of(drawn.begin(), drawn.end(), [](const DrawnText& t) { return t.text == kLongName; }));
    const QImage image = listImage(window);
    saveScreenshot(window, QStringLiteral("maindlg_long_team_name"));
    const QRect r = rowRect(window, 0);
    const int firstColumn = controlOf<QLabel>(window, MainDlg::FirstTitle)->x() - window.teamList()->x();
    const QColor background = image.pixelColor(r.left() + 22, r.top() + 2); // between number and name
    int inked = 0;
    // The first column's figure is right-aligned: the left part of the column stays empty.
    for (int x = firstColumn; x < firstColumn + 12; ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (image.pixelColor(x, y) != background) ++inked;
    EXPECT_EQ(inked, 0);
}

TEST_F(MainDlgTest, RowsInsideThePlacesAreDrawnOnTheirBands) {
    const struct {
        int teams, promotion, demotion;
        std::vector<std::uint32_t> bands; // per row
    } cases[] = {
        {5, 2, 1, {kPromote, kPromote, kBack, kBack, kDemote}},
        {4, 3, 3, {kPromote, kDemote, kDemote, kDemote}}, // overlapping: relegation wins
        {3, 0, 0, {kBack, kBack, kBack}},
    };
    for (const auto& c : cases) {
        writeDataFile([&c](DataOps& db) {
            db.setColour(ColourListBack, kBack);
            db.setColour(ColourPromote, kPromote);
            db.setColour(ColourDemote, kDemote);
            defineLeague(db, "League");
            const DivisionRecord division = defineDivision(db, "Division", c.promotion, c.demotion);
            for (int t = 0; t < c.teams; ++t) defineTeam(db, division, "Team " + std::to_string(t));
        });
        MainDlg& window = open();
        const int selected = window.teamList()->currentRow();
        const QImage image = listImage(window);
        saveScreenshot(
            *window.teamList(),
            QStringLiteral("maindlg_bands_%1_%2_%3").arg(c.teams).arg(c.promotion).arg(c.demotion));
        for (int row = 0; row < c.teams; ++row) {
            const QRect r = rowRect(window, row);
            QColor expected = colourFromRef(c.bands[row]);
            if (row == selected)
                expected = QColor(255 - expected.red(), 255 - expected.green(), 255 - expected.blue());
            // A pixel right of the name and left of the first column holds only background.
            EXPECT_EQ(image.pixelColor(r.left() + 23, r.top() + 1), expected)
                << c.teams << " teams, " << c.promotion << "/" << c.demotion << ", row " << row;
        }
        dlg.reset();
    }
}

TEST_F(MainDlgTest, CellsAreDrawnRightAlignedAtTheTitlesExtentsWithDashesForZeroes) {
    writeDataFile([](DataOps& db) {
        db.putTableConfig(cellKindsPage());
        defineLeague(db, "League");
        const DivisionRecord division = defineDivision(db, "Division");
        defineTeam(db, division, "Newcomers");
        // A team with pools points only: shown in its row, never summed into the totals.
        TeamRecord team{};
        setText(team.name, "Pools Only");
        team.divisionId = division.id;
        team.current.home.poolsPoints = 30;
        for (std::uint16_t& entry : team.current.home.form) entry = kNoFormEntry;
        for (std::uint16_t& entry : team.current.away.form) entry = kNoFormEntry;
        std::fill(std::begin(team.current.positions), std::end(team.current.positions), kNoPositionEntry);
        ASSERT_TRUE(db.saveTeam(team));
    });
    MainDlg& window = open();
    ASSERT_EQ(window.teamList()->count(), 2);

    for (int row = 0; row < 2; ++row) {
        TeamRecord team;
        ASSERT_TRUE(db->findTeam(static_cast<std::uint32_t>(window.teamList()->rowData(row)), team));
        const bool poolsOnly = textOf(team.name) == "Pools Only";
        const std::vector<TextRecorder::Text> texts = drawnTexts(window, row);
        ASSERT_EQ(texts.size(), 2u + 12u - 1u) << "the empty cell of column 4 draws nothing";
        const QRect r = rowRect(window, row);
        const QFontMetrics metrics(texts[0].font);
        // The position right-aligned at 20, the name from 25.
        EXPECT_EQ(texts[0].text, QString::number(row + 1));
        EXPECT_NEAR(texts[0].at.x() + metrics.horizontalAdvance(texts[0].text), r.left() + 20, 1);
        EXPECT_EQ(texts[1].text, fromAnsi(textOf(team.name)));
        EXPECT_NEAR(texts[1].at.x(), r.left() + 25, 1);

        const QStringList expected = {
            QStringLiteral("-"), QStringLiteral("-"), poolsOnly ? QStringLiteral("3") : QStringLiteral("-"),
            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
            QStringLiteral("-"), QStringLiteral("-")};
        const int columns[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
        for (int i = 0; i < 11; ++i) {
            const TextRecorder::Text& cell = texts[2 + i];
            const QLabel* title = controlOf<QLabel>(window, MainDlg::FirstTitle + columns[i]);
            const int left = title->x() - window.teamList()->x();
            const int right = left + title->width();
            EXPECT_EQ(cell.text, expected[i]) << "row " << row << ", column " << columns[i];
            EXPECT_GE(cell.at.x(), left);
            EXPECT_NEAR(cell.at.x() + metrics.horizontalAdvance(cell.text), right, 1)
                << "column " << columns[i];
            EXPECT_NEAR(cell.at.y() - metrics.ascent(), r.top(), 1) << "texts stand at the top of the row";
        }
    }
    // Totals: counts summed; pools points and shoot-outs never, so "-" with zeroes off; the
    // empty-sided, form, position and change columns stay empty.
    const QString totals[12] = {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                QString(),           QStringLiteral("-"), QStringLiteral("-"),
                                QString(),           QString(),           QString(),
                                QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    for (int c = 0; c < 12; ++c) EXPECT_EQ(text(MainDlg::FirstTotal + c), totals[c]) << c;
    saveScreenshot(window, QStringLiteral("maindlg_zeroes_off"));

    setOptions(DisplayZeroes);
    EXPECT_EQ(text(MainDlg::FirstTotal), QStringLiteral("0"));
    EXPECT_EQ(text(MainDlg::FirstTotal + 2), QStringLiteral("0"));
    saveScreenshot(window, QStringLiteral("maindlg_zeroes_on"));
}

TEST_F(MainDlgTest, ADisabledWindowDrawsTeamsAndSelectorsInTheirDisableColours) {
    constexpr std::uint32_t red = 0x0000FF, blue = 0xFF0000, frameNormal = 0x004000, frameDisabled = 0x00A0A0;
    writeDataFile([](DataOps& db) {
        db.setColour(ColourListNormal, frameNormal);
        db.setColour(ColourListDisable, frameDisabled);
        defineLeague(db, "League");
        const DivisionRecord division = defineDivision(db, "Division");
        for (const char* name : {"Albion", "Borough", "City"}) defineTeam(db, division, name, red, blue);
    });
    MainDlg& window = open();
    const auto inkOf = [&window](bool enabled) {
        int redPixels = 0, bluePixels = 0;
        for (int row = 1; row < 3; ++row) { // row 0 is selected, so inverted
            QImage image(window.teamList()->viewport()->size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            ListRow r;
            r.index = row;
            r.rect = rowRect(window, row);
            r.enabled = enabled;
            window.drawTeamRow(painter, r);
            painter.end();
            for (int y = r.rect.top(); y <= r.rect.bottom(); ++y)
                for (int x = r.rect.left() + 25; x < r.rect.left() + 90; ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    redPixels += pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80;
                    bluePixels += pixel.blue() > 200 && pixel.green() < 80 && pixel.red() < 80;
                }
        }
        return std::pair(redPixels, bluePixels);
    };
    const auto [redEnabled, blueEnabled] = inkOf(true);
    EXPECT_GT(redEnabled, 0);
    EXPECT_EQ(blueEnabled, 0);
    EXPECT_EQ(control(MainDlg::LeagueSelector)->grab().toImage().pixelColor(0, 0),
              colourFromRef(frameNormal));

    BusyState busy(&window);
    EXPECT_FALSE(window.teamList()->isEnabled());
    const auto [redDisabled, blueDisabled] = inkOf(false);
    EXPECT_EQ(redDisabled, 0);
    EXPECT_GT(blueDisabled, 0);
    for (int id : {MainDlg::LeagueSelector, MainDlg::DivisionSelector})
        EXPECT_EQ(control(id)->grab().toImage().pixelColor(0, 0), colourFromRef(frameDisabled)) << id;
    saveScreenshot(window, QStringLiteral("maindlg_disabled"));
}

TEST_F(MainDlgTest, TheHighlightToggleHidesAndShowsTheSelectedRow) {
    writeDataFile([](DataOps& db) {
        db.setSetting32(SettingOptions, ListHighlightToggle);
        defineLeague(db, "League");
        const DivisionRecord division = defineDivision(db, "Division");
        for (const char* name : {"Albion", "Borough", "City", "Dynamo"}) defineTeam(db, division, name);
    });
    MainDlg& window = open();
    const auto backgroundAt = [&window](int row) {
        const QRect r = rowRect(window, row);
        return listImage(window).pixelColor(r.left() + 23, r.top() + 1);
    };
    const QColor plain = colourOf(*db, ColourListBack);
    const QColor highlighted(255 - plain.red(), 255 - plain.green(), 255 - plain.blue());

    clickRow(window, 2);
    EXPECT_EQ(window.lastClickedRow(), 2);
    EXPECT_TRUE(window.highlightVisible());
    EXPECT_EQ(backgroundAt(2), highlighted);
    TeamRecord current;
    ASSERT_TRUE(db->findTeam(db->currentTeam(), current));
    EXPECT_EQ(textOf(current.name), "City");

    clickRow(window, 2);
    EXPECT_FALSE(window.highlightVisible());
    EXPECT_EQ(backgroundAt(2), plain);
    saveScreenshot(window, QStringLiteral("maindlg_highlight_hidden"));
    clickRow(window, 2);
    EXPECT_TRUE(window.highlightVisible());
    EXPECT_EQ(backgroundAt(2), highlighted);

    // Another row always shows its highlight; a double click sets it and forgets the last row.
    clickRow(window, 2);
    clickRow(window, 1);
    EXPECT_TRUE(window.highlightVisible());
    onNextModal<TeamRvwDlg>([](TeamRvwDlg* review) { review->command(TeamRvwDlg::ReturnButton); });
    QTest::mouseDClick(window.teamList()->viewport(), Qt::LeftButton, {}, rowRect(window, 1).center());
    EXPECT_TRUE(window.highlightVisible());
    EXPECT_EQ(window.lastClickedRow(), MainDlg::kNoRow);

    // Without the option the highlight always shows.
    setOptions(0);
    clickRow(window, 3);
    clickRow(window, 3);
    EXPECT_TRUE(window.highlightVisible());
    EXPECT_EQ(backgroundAt(3), highlighted);
}

TEST_F(MainDlgTest, AutoScrollMovesTheListByOneRowAtItsEdges) {
    writeDataFile([](DataOps& db) {
        db.setSetting32(SettingOptions, AutoScrollLists);
        defineLeague(db, "League");
        const DivisionRecord division = defineDivision(db, "Division");
        for (int t = 0; t < 40; ++t)
            defineTeam(db, division, "Team " + std::string(t < 10 ? "0" : "") + std::to_string(t));
    });
    MainDlg& window = open();
    OwnerDrawList& list = *window.teamList();
    const int visible = list.viewport()->height() / list.rowHeight();
    ASSERT_GT(visible, 3);
    ASSERT_LT(visible, 40);
    ASSERT_EQ(listTopRow(list), 0);

    clickRow(window, visible - 1); // the last whole row
    EXPECT_EQ(listTopRow(list), 1);
    clickRow(window, 5);
    EXPECT_EQ(listTopRow(list), 1);
    clickRow(window, 1); // the top row
    EXPECT_EQ(listTopRow(list), 0);
    clickRow(window, 0); // the first row never scrolls further
    EXPECT_EQ(listTopRow(list), 0);

    setListTopRow(list, 40 - visible);
    const int top = listTopRow(list);
    clickRow(window, 39); // the last row never scrolls further
    EXPECT_EQ(listTopRow(list), top);
    EXPECT_EQ(list.currentRow(), 39);
    saveScreenshot(window, QStringLiteral("maindlg_scrolled_to_end"));

    setOptions(0);
    setListTopRow(list, 0);
    clickRow(window, visible - 1);
    EXPECT_EQ(listTopRow(list), 0);
}
