// Every printed report through the program's printing (the printer dialog, the "Printer" window,
// the recording and its replay) onto a PDF printer gives the pages gvane-cli print writes of the
// same report: the same words at the same places, page by page.
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "UiTestSupport.h"
#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "predict/PredictionState.h"
#include "print/PrintJob.h"
#include "print/PrtDlg.h"
#include "reports/DivisionReportPrint.h"
#include "reports/FixtureListPrint.h"
#include "reports/MatchSchedulePrint.h"
#include "reports/PredictionsPrint.h"
#include "reports/SummaryPrint.h"
#include "reports/TeamReviewList.h"
#include "reports/TeamReviewPrint.h"
#include "reports/TeamSchedulePrint.h"
#include "schedule/SchedulePattern.h"
#include "schedule/SchedulerDatabase.h"
#include "store/Clock.h"
#include "store/DateClass.h"
#include "support/FakePrompter.h"
#include "support/RecordingDevice.h"
#include "ui/print/PrintRunner.h"
#include "paint/PdfOutput.h"
#include "paint/QtPrintDevice.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

namespace goalvane {
namespace {

using test::MessageWatch;
using test::RecordedCall;
using test::RecordingDevice;

// The command lines of the fixtures and predictions cases give this same day as the text
// "20241005", so the two have to change together.
constexpr PackedDate kCouponDate = packDate(2024, 10, 5);
// One name serves both sides: it is passed to the command line as --division and looked up among
// the divisions by scheduledSeason.
constexpr const char* kScheduled = "Third Division";
// The season arguments repeat this date as the text "20250104"; if the two differ, the schedules
// compared carry different dates.
constexpr PackedDate kScheduleStart = packDate(2025, 1, 4);
constexpr std::uint32_t kScheduleSeed = 5;

// The demo database as gvane-cli print reads it: every league recalculated.
void loadRecalculated(DataOps& data, const QString& path) {
    // A failed load ends this helper but not the test that called it, since ASSERT_TRUE returns
    // from its own function only. That is also why the helper returns void.
    ASSERT_TRUE(data.load(path.toStdString()));
    // The loop below selects one league after another, so the league current after loading is kept
    // and selected again at the end; the reports are then built for it.
    const std::uint32_t current = data.currentLeague();
    std::vector<std::uint32_t> leagues;
    LeagueRecord league;
    // The ids are gathered first, so that the walk by index is over before any league is selected
    // or recalculated. The unary plus passes a copy of the value instead of a reference to the
    // record's field.
    for (std::uint32_t i = 0; data.getLeague(i, league); ++i) leagues.push_back(+league.id);
    NoProgress progress;
    for (const std::uint32_t id : leagues)
        if (data.selectLeague(id)) recalculate(data, kResetWindowDate, kResetWindowDate, progress);
    data.selectLeague(current);
}

// The season gvane-cli makes of the scheduled division with the seed below, weekly from the start.
Scheduler scheduledSeason(DataOps& data) {
    DivisionRecord division;
    // The walk ends at the first index getDivision refuses. The loop does not stop at a match, and
    // when no name matches, the division selected before stays selected.
    for (std::uint32_t i = 0; data.getDivision(i, division); ++i)
        if (textOf(division.name) == std::string_view(kScheduled)) data.selectDivision(division.id);
    Scheduler scheduler;
    scheduler.setTeams(divisionEntrants(data));
    scheduler.loadPattern(*readSchedulePattern(GOALVANE_SCHEDULE_PATTERN_FILE));
    NoProgress quiet;
    scheduler.optimise(100, kScheduleSeed, quiet);
    // Weeks count from 1, and week 1 falls on the start date itself. Week 3 is (3 - 1) * 7 = 14
    // days later, so 4 January 2025 becomes 18 January.
    for (int week = 1; week <= scheduler.weekCount(); ++week)
        scheduler.setWeekDate(week, DateClass::addDays(kScheduleStart, (week - 1) * 7), data.currentRound());
    return scheduler;
}

// Gives the name of the team at index 0, or an empty string when there is none. The test uses it
// for the command line's argument and again to find the team's id, so both sides review the same
// team.
std::string firstTeamName(DataOps& data) {
    TeamRecord team;
    return data.getTeam(0, team) ? std::string(textOf(team.name)) : std::string();
}

// The points stay all zero when the current league is not found. The copy takes the size of
// PoolsPoints, so the record's field must hold at least that many bytes.
PoolsPoints poolsPointsOf(DataOps& data) {
    LeagueRecord league{};
    PoolsPoints points{};
    if (data.findLeague(data.currentLeague(), &league) >= 0)
        std::memcpy(points.data(), league.poolsPoints, sizeof points);
    return points;
}

// Where the engine puts the first word of each of the report's level left-aligned texts on a
// PDF page, in points: the grid points of a recording with the PDF's metrics, mapped as the engine
// maps them (a check of the pages that goes through neither a replay nor the Qt device).
test::PdfPages engineLeftWords(const PrintReport& report) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    RecordingDevice device(QtPrintDevice(writer).metrics());
    test::FakePrompter silent;
    const PrinterChoice choice{.chosen = true, .device = &device, .deviceName = "PDF"};
    EXPECT_TRUE(runPrintJob(choice, report, silent, nullptr));
    const double points = 72.0 / kPdfResolution;
    const PrintArea area = PrintArea::of(device.metrics());
    test::PdfPages pages;
    for (const RecordedCall& call : device.calls()) {
        if (call.kind == RecordedCall::BeginPage) pages.emplace_back();
        const std::string word = call.text.substr(0, call.text.find(' '));
        if (call.kind == RecordedCall::Text && call.align == TextAlign::Left && call.font.escapement == 0 &&
            !word.empty())
            pages.back().push_back({QString::fromStdString(word), area.deviceX(call.x1) * points,
                                    area.deviceY(call.y1) * points});
    }
    return pages;
}

// Prints report through the program's printing, every page, into a PDF file at path.
void printThroughTheProgram(const PrintReport& report, const QString& path) {
    QWidget owner;
    onNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(path);
        if (auto* all = dialog->findChild<QRadioButton*>(QStringLiteral("printAll"))) all->setChecked(true);
        dialog->accept();
    });
    MessageWatch message;
    printReport(&owner, report); // a message would be shown before it returns
    EXPECT_TRUE(message.shown.isEmpty()) << message.shown.toStdString();
}

TEST(PrintReplay, EveryReportPrintsTheWordsOfGvaneCliPrintAtTheirPlaces) {
    // The page headers print today: one day for this process and, through SOURCE_DATE_EPOCH,
    // for gvane-cli, however long the test takes.
    const std::time_t moment = FixedClock::localNoon(2025, 3, 1);
    const FixedClock clock(moment);
    qputenv("SOURCE_DATE_EPOCH", QByteArray::number(qint64(moment)));
    QTemporaryDir dir;
    const QString demo = dir.filePath(QStringLiteral("demo.stk"));
    ASSERT_EQ(test::runGvaneCli({QStringLiteral("demo"), demo}), 0);
    DataOps names;
    ASSERT_TRUE(names.load(demo.toStdString()));
    const QString team = QString::fromStdString(firstTeamName(names));
    const QStringList season = {QStringLiteral("--division"), QString::fromLatin1(kScheduled),
                                QStringLiteral("--start"),    QStringLiteral("20250104"),
                                QStringLiteral("--seed"),     QString::number(kScheduleSeed),
                                QStringLiteral("--pattern"),  QStringLiteral(GOALVANE_SCHEDULE_PATTERN_FILE)};

    const struct {
        QString report;
        QStringList arguments; // what follows the report's name on gvane-cli's command line
        std::function<PrintReport(DataOps&)> build;
    } cases[] = {
        {QStringLiteral("division"), {}, [](DataOps& data) { return divisionReportPrint(data); }},
        {QStringLiteral("summary"), {}, [](DataOps& data) { return summaryPrint(data); }},
        {QStringLiteral("fixtures"),
         {QStringLiteral("20241005")},
         [](DataOps& data) {
             return fixtureListPrint(data, kCouponDate, allFixturePositions(data, kCouponDate), 0);
         }},
        {QStringLiteral("team-review"),
         {team},
         [](DataOps& data) {
             const std::uint32_t id = data.findTeamByName(firstTeamName(data), true);
             TeamReviewList list;
             const auto order =
                 static_cast<std::uint16_t>(data.getSetting16(SettingTeamReview) & ReviewInvertDateOrder);
             list.build(data, id, 0xFF | ReviewHome | ReviewAway | order);
             return teamReviewPrint(data, id, list.shown());
         }},
        {QStringLiteral("match-schedule"), season,
         [](DataOps& data) {
             const Scheduler scheduler = scheduledSeason(data);
             return matchSchedulePrint(scheduler, kScheduled);
         }},
        {QStringLiteral("team-schedule"), season,
         [](DataOps& data) {
             return teamSchedulePrint(scheduledSeason(data), 0, data.hasOption(MultiRound));
         }},
        {QStringLiteral("predictions"),
         {QStringLiteral("20241005")},
         [](DataOps& data) {
             auto state = std::make_shared<PredictionState>(data, poolsPointsOf(data));
             state->setDate(kCouponDate);
             state->rebuildCouponView();
             return predictionsPrint(data, std::move(state));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report.toStdString());
        const QString cliPdf = dir.filePath(c.report + QStringLiteral("-cli.pdf"));
        const QString programPdf = dir.filePath(c.report + QStringLiteral("-program.pdf"));
        QString errors;
        ASSERT_EQ(test::runGvaneCli(QStringList{QStringLiteral("print"), demo, c.report} + c.arguments +
                                        QStringList{QStringLiteral("--pdf"), cliPdf},
                                    &errors),
                  0)
            << errors.toStdString();
        DataOps data;
        loadRecalculated(data, demo);
        printThroughTheProgram(c.build(data), programPdf);

        const test::PdfPages expected = test::pdfWords(cliPdf), printed = test::pdfWords(programPdf);
        ASSERT_FALSE(expected.empty());
        EXPECT_GT(expected.front().size(), 10u);
        EXPECT_TRUE(std::any_of(expected.front().begin(), expected.front().end(),
                                [](const test::PdfWord& word) { return word.text == QStringLiteral("March"); }));
        EXPECT_EQ(test::pdfWordDifferences(expected, printed), "");
        EXPECT_EQ(test::missingWords(engineLeftWords(c.build(data)), printed), "");
    }
    qunsetenv("SOURCE_DATE_EPOCH");
}

} // namespace
} // namespace goalvane
