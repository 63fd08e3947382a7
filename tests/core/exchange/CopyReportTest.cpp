#include "exchange/CopyReport.h"

#include <gtest/gtest.h>

#include "core/exchange/ExchangeFakes.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::FakeClipboard;
using test::FakeCopyChoice;
using test::TempDir;
using test::TestLeague;

class CopyReportTest : public ::testing::Test {
protected:
    // The callback writes the range into reportedPages, which therefore shows what the latest
    // report was asked for and stays at 0, 0 until one is made.
    CopyOutcome copy() {
        return copyReport(league.data, choice, clipboard, ReportFixtureList,
                          [this](const CopySettingsRecord& s) {
                              reportedPages = {s.firstPage, s.lastPage};
                              return std::string("line one\nline two\n");
                          });
    }

    TempDir dir;
    TestLeague league;
    FakeCopyChoice choice;
    FakeClipboard clipboard;
    std::pair<int, int> reportedPages{0, 0};
};

TEST_F(CopyReportTest, AReportWithoutSettingsStartsFromTheDefaults) {
    choice.proceed = false;
    EXPECT_EQ(copy(), CopyOutcome::Cancelled);
    ASSERT_TRUE(choice.shown);
    // The unary plus makes a temporary value, so the check binds no reference to the record's own
    // field.
    EXPECT_EQ(+choice.shown->reportId, ReportFixtureList);
    EXPECT_EQ(+choice.shown->firstPage, 1);
    EXPECT_EQ(+choice.shown->lastPage, 999);
    EXPECT_EQ(textOf(choice.shown->extension), "txt");
    EXPECT_EQ(textOf(choice.shown->fileName), "*.txt");
    EXPECT_FALSE(choice.shownUnixMode);
    // Cancel stores nothing and delivers nothing.
    CopySettingsRecord stored;
    EXPECT_FALSE(league.data.getCopySettings(ReportFixtureList, stored));
    EXPECT_FALSE(clipboard.content);
}

TEST_F(CopyReportTest, TheClipboardGetsCrLfInDosModeAndTheChoicesAreStored) {
    EXPECT_EQ(copy(), CopyOutcome::Copied);
    EXPECT_EQ(clipboard.content, "line one\r\nline two\r\n");
    EXPECT_EQ(reportedPages, std::make_pair(1, 999));
    CopySettingsRecord stored;
    ASSERT_TRUE(league.data.getCopySettings(ReportFixtureList, stored));
    EXPECT_EQ(+stored.flags, CopyToClipboard);

    // The next run starts from what was stored, with the file name preset again.
    stored.firstPage = 2;
    // Pages 2 to 3 differ from the default 1 to 999, so the second run can only have them from the
    // stored record.
    stored.lastPage = 3;
    setText(stored.fileName, "old.txt");
    league.data.putCopySettings(stored);
    choice.flags = CopyToClipboard;
    copy();
    EXPECT_EQ(reportedPages, std::make_pair(2, 3));
    EXPECT_EQ(textOf(choice.shown->fileName), "*.txt");
}

TEST_F(CopyReportTest, AChosenFileIsReplacedInTheTextMode) {
    league.setOption(UnixMode, true);
    const std::string target = dir.file("report.txt");
    // The old text is 27 bytes and the new one 18, so a file that was overwritten but not cut
    // would still show the old tail.
    test::writeFile(target, "an older and longer report\n");
    choice.flags = CopyToClipboard | CopyToFile;
    choice.fileName = target;
    EXPECT_EQ(copy(), CopyOutcome::Copied);
    EXPECT_TRUE(choice.shownUnixMode);
    EXPECT_EQ(test::readFile(target), "line one\nline two\n");
    EXPECT_EQ(clipboard.content, "line one\nline two\n");
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(CopyReportTest, TheRecordsCp1252FileNameIsOpenedAsTheSameNameInUtf8) {
    league.setOption(UnixMode, true);
    choice.flags = CopyToFile;
    choice.fileName = dir.file("R\xE9sultats.txt"); // as the record keeps it
    EXPECT_EQ(copy(), CopyOutcome::Copied);
    EXPECT_EQ(test::readFile(dir.file("R\xC3\xA9sultats.txt")), "line one\nline two\n");
    // One entry in the folder shows that no second file was made under the raw cp1252 bytes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(CopyReportTest, AFileThatCannotBeWrittenFailsWithoutTouchingTheClipboardsCopy) {
    choice.flags = CopyToClipboard | CopyToFile;
    choice.fileName = dir.file("no/such/dir/report.txt");
    EXPECT_EQ(copy(), CopyOutcome::Failed);
    // The clipboard still holds the whole report, although the outcome of the run as a whole is
    // Failed.
    EXPECT_EQ(clipboard.content, "line one\r\nline two\r\n");
}

} // namespace
} // namespace goalvane
