#include "schedule/SchedulePatternConverter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/TempDir.h"

namespace goalvane {
namespace {

TEST(SchedulePatternConverter, LineKeepsWhatFollowsTheLabelUpToItsLastDigit) {
    const std::pair<std::string, std::string> lines[] = {
        {"04:00 ,00,01,06\n", "000001006"},
        {"LABEL:5,,12\n", "50012"},  // commas stand for zeros, not separators
        {"LABEL:12,\n", "120"},      // a trailing comma is a digit too
        {",,,,,,7\n", "7"},          // commas in the label are dropped with it
        {"LABEL:1 2 x.\r\n", "1 2"}, // trailing non-digits go, inner ones stay
        {"LABEL:12", "12"},          // a last line without a line end
        {"LABEL:\n", ""},            // the label alone
        {"123456\n", ""},            // a label of digits alone
        {"12345\n", ""},             // shorter than a label
        {"ab,\n", ""},
        {"No digits here at all.\n", ""},
        {"\n", ""},
        {"", ""},
    };
    for (const auto& [line, converted] : lines) EXPECT_EQ(convertPatternLine(line), converted) << line;
}

class SchedulePatternConverterFiles : public testing::Test {
protected:
    std::string path(const std::string& name) const { return dir_.file(name); }
    void write(const std::string& name, const std::string& bytes) const {
        test::writeFile(path(name), bytes);
    }
    std::string read(const std::string& name) const { return test::readFile(path(name)); }

private:
    test::TempDir dir_;
};

TEST_F(SchedulePatternConverterFiles, ConvertsLineByLineWithNoLineEnds) {
    write("source.txt", "Heading without digits\n"
                        "\n"
                        "04:00 ,00,01\r\n"
                        "04:01 ,04,00   \n"
                        "short\n"
                        "04:02 ,,5");
    write("SCHEDULE.SCH", "an older and longer destination file");
    const PatternConversion result =
        convertSchedulePattern({path("source.txt"), path("SCHEDULE.SCH"), "extra"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.messages,
              "\nConverting " + path("source.txt") + " to " + path("SCHEDULE.SCH") + "\n\nFinished!\n");
    EXPECT_EQ(read("SCHEDULE.SCH"), "000001004000005");
}

TEST_F(SchedulePatternConverterFiles, ReadsLongLinesIn254CharacterPieces) {
    std::string digits;
    for (int i = 0; i < 300; ++i) digits += char('0' + i % 10);
    write("source.txt", "LABEL:" + digits + "\n");
    ASSERT_EQ(convertSchedulePattern({path("source.txt"), path("out")}).code, 0);
    // The rest of the line after 254 characters is read as a line of its own, label and all.
    EXPECT_EQ(read("out"), digits.substr(0, 248) + digits.substr(254));
}

TEST_F(SchedulePatternConverterFiles, ReportsEachFailureWithItsCode) {
    write("source.txt", "LABEL:1\n");
    struct Case {
        std::vector<std::string> arguments;
        int code;
        std::string messages;
    };
    const Case cases[] = {
        {{}, 1, "\nUse:   SCHED  <source>  <dest>\n"},
        {{path("source.txt")}, 1, "\nUse:   SCHED  <source>  <dest>\n"},
        {{path("missing.txt"), path("out")}, 2, "\nUnable to open:  " + path("missing.txt") + "\n"},
        {{path(""), path("out")}, 2, "\nUnable to open:  " + path("") + "\n"},
        {{path("source.txt"), path("no/such/dir")}, 3, "\nUnable to open:  " + path("no/such/dir") + "\n"},
    };
    for (const Case& c : cases) {
        const PatternConversion result = convertSchedulePattern(c.arguments);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.messages, c.messages);
    }
    EXPECT_FALSE(std::filesystem::exists(path("out")));
}

TEST_F(SchedulePatternConverterFiles, ASourceConvertedOntoItselfIsReadBeforeItIsReplaced) {
    write("x", "LABEL:5,,12\r\nLABEL:7\n");
    const PatternConversion result = convertSchedulePattern({path("x"), path("x")});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.messages, "\nConverting " + path("x") + " to " + path("x") + "\n\nFinished!\n");
    EXPECT_EQ(read("x"), "500127");
}

TEST_F(SchedulePatternConverterFiles, ReplacesTheDestinationLeavingNothingBesideIt) {
    write("source.txt", "LABEL:1\n");
    write("target.sch", "old");
    std::filesystem::create_symlink(path("target.sch"), path("link.sch"));
    ASSERT_EQ(convertSchedulePattern({path("source.txt"), path("link.sch")}).code, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(path("link.sch"))); // written through to the file it names
    EXPECT_EQ(read("target.sch"), "1");
    ASSERT_EQ(convertSchedulePattern({path("source.txt"), path("new.sch")}).code, 0);
    EXPECT_EQ(read("new.sch"), "1");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path("")))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"link.sch", "new.sch", "source.txt", "target.sch"}));
}

TEST_F(SchedulePatternConverterFiles, AFailedWriteIsNotReportedAsFinished) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    write("source.txt", "LABEL:1\n");
    const PatternConversion result = convertSchedulePattern({path("source.txt"), "/dev/full"});
    EXPECT_EQ(result.code, 3);
    EXPECT_EQ(result.messages,
              "\nConverting " + path("source.txt") + " to /dev/full\n\nUnable to write:  /dev/full\n");
}

} // namespace
} // namespace goalvane
