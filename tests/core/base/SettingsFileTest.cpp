#include "base/SettingsFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace goalvane {
namespace {

namespace fs = std::filesystem;

// The settings file in a home folder that is not there until something is written.
class SettingsFileTest : public ::testing::Test {
protected:
    std::string path() const { return (dir_ / "config" / "gvane32.ini").string(); }

    void writeFile(const std::string& text) const {
        fs::create_directories(fs::path(path()).parent_path());
        test::writeFile(path(), text);
    }
    std::string readFile() const { return test::readFile(path()); }

    test::TempDir temp_;
    const fs::path dir_ = fs::path(temp_.path()) / "home";
};

TEST_F(SettingsFileTest, MissingFileGivesDefaultsAndIsNotCreatedByReads) {
    const SettingsFile settings(path());
    EXPECT_EQ(settings.path(), path());
    EXPECT_EQ(settings.readString("Files", "LastDataFile", "soccer.stk"), "soccer.stk");
    EXPECT_EQ(settings.readInt("User", "FirstStartUp", 1), 1);
    EXPECT_FALSE(fs::exists(dir_));
}

TEST_F(SettingsFileTest, FirstWriteCreatesFolderFileAndSection) {
    SettingsFile settings(path());
    ASSERT_TRUE(settings.writeString("Files", "LastDataFile", "C:\\DATA\\SOCCER.STK"));
    EXPECT_EQ(readFile(), "[Files]\r\nLastDataFile=C:\\DATA\\SOCCER.STK\r\n");
    EXPECT_EQ(settings.readString("Files", "LastDataFile", ""), "C:\\DATA\\SOCCER.STK");
}

TEST_F(SettingsFileTest, SectionsAndKeysMatchWithoutCase) {
    writeFile("[files]\nlastdatafile = league.stk \n[EXPORT]\nseparator=;\n");
    SettingsFile settings(path());
    EXPECT_EQ(settings.readString("Files", "LastDataFile", "soccer.stk"), "league.stk");
    EXPECT_EQ(settings.readString("Export", "Separator", ":"), ";");
    EXPECT_EQ(settings.readString("Export", "LastDataFile", "none"), "none");

    // The key keeps its spelling and the file its line ends.
    ASSERT_TRUE(settings.writeString("FILES", "LASTDATAFILE", "cup.stk"));
    EXPECT_EQ(readFile(), "[files]\nlastdatafile=cup.stk\n[EXPORT]\nseparator=;\n");
}

TEST_F(SettingsFileTest, WritesKeepEveryOtherLine) {
    writeFile("; Goalvane settings\r\n"
              "[Files]\r\n"
              "LastDataFile=soccer.stk\r\n"
              "; kept comment\r\n"
              "HomeDir=.\\\r\n"
              "\r\n"
              "[Printer]\r\n"
              "Font=Arial\r\n");
    SettingsFile settings(path());
    ASSERT_TRUE(settings.writeString("Files", "HomeDir", "C:\\GOALVANE\\"));
    ASSERT_TRUE(settings.writeString("Files", "LastPermFile", "CUP.PRM"));
    ASSERT_TRUE(settings.writeInt("Import", "Flags", 5));
    EXPECT_EQ(readFile(), "; Goalvane settings\r\n"
                          "[Files]\r\n"
                          "LastDataFile=soccer.stk\r\n"
                          "; kept comment\r\n"
                          "HomeDir=C:\\GOALVANE\\\r\n"
                          "LastPermFile=CUP.PRM\r\n"
                          "\r\n"
                          "[Printer]\r\n"
                          "Font=Arial\r\n"
                          "\r\n"
                          "[Import]\r\n"
                          "Flags=5\r\n");
    EXPECT_EQ(settings.readInt("Import", "Flags", 0), 5);
}

TEST_F(SettingsFileTest, OnlyTheFirstSectionOfANameCountsAndCommentsAreNoKeys) {
    writeFile("[User]\n;FirstStartUp=7\n[Other]\nFirstStartUp=8\n[User]\nFirstStartUp=9\n");
    const SettingsFile settings(path());
    EXPECT_EQ(settings.readInt("User", "FirstStartUp", 1), 1);
    EXPECT_EQ(settings.readInt("Other", "FirstStartUp", 1), 8);
}

TEST_F(SettingsFileTest, IntegersReadLikeTheProfileFunctions) {
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"12", 12},
        {"  7abc", 7},
        {"-5", -5},
        {"+3", 3},
        {"1.9", 1},
        {"abc", 0},
        {"", 99},
        {"\"42\"", 42},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    SettingsFile settings(path());
    for (const auto& c : cases) {
        writeFile(std::string("[Import]\nFlags=") + c.value + "\n");
        EXPECT_EQ(settings.readInt("Import", "Flags", 99), c.expected) << c.value;
    }
    EXPECT_EQ(settings.readInt("Import", "Missing", 99), 99);
}

TEST_F(SettingsFileTest, QuotedValuesReadWithoutQuotes) {
    writeFile("[Export]\nHeaderFile=\"my header.hdr\"\nSeparator='\n");
    const SettingsFile settings(path());
    EXPECT_EQ(settings.readString("Export", "HeaderFile", ""), "my header.hdr");
    EXPECT_EQ(settings.readString("Export", "Separator", ":"), "'");
}

TEST_F(SettingsFileTest, RefusesTextThatWouldChangeTheFileStructure) {
    writeFile("[Files]\nLastDataFile=soccer.stk\n");
    SettingsFile settings(path());
    EXPECT_FALSE(settings.writeString("Files", "LastDataFile", "x.stk\n[Files]\nHomeDir=/tmp"));
    EXPECT_FALSE(settings.writeString("Fi]les", "Key", "v"));
    EXPECT_FALSE(settings.writeString("Files", "Key=Other", "v"));
    EXPECT_FALSE(settings.writeString("Files", "", "v"));
    EXPECT_EQ(readFile(), "[Files]\nLastDataFile=soccer.stk\n");
}

TEST_F(SettingsFileTest, FailedWriteLeavesNothingBehind) {
    // The name is taken by a folder, so the new file cannot be renamed into place.
    fs::create_directories(fs::path(path()) / "inside");
    SettingsFile settings(path());
    EXPECT_FALSE(settings.writeString("Files", "LastDataFile", "cup.stk"));
    EXPECT_EQ(settings.readString("Files", "LastDataFile", "soccer.stk"), "soccer.stk");
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path()).parent_path()), fs::directory_iterator()),
              1);
    EXPECT_TRUE(fs::is_directory(fs::path(path()) / "inside"));
}

} // namespace
} // namespace goalvane

namespace goalvane {
namespace {

// The two programs (and two starts of one) write one settings file: each line changes in its
// writer's turn, so none is lost.
TEST(SettingsFileWriters, TwoWritersAtOnceLoseNoLine) {
    const test::TempDir temp;
    const std::string path = temp.file("config/gvane32.ini");
    const auto writer = [&](const char* section) {
        SettingsFile settings(path);
        for (int i = 0; i < 40; ++i) settings.writeInt(section, "Key" + std::to_string(i), i);
    };
    std::thread first(writer, "First"), second(writer, "Second");
    first.join();
    second.join();
    const SettingsFile settings(path);
    for (const char* section : {"First", "Second"})
        for (int i = 0; i < 40; ++i) EXPECT_EQ(settings.readInt(section, "Key" + std::to_string(i), -1), i);
}

} // namespace
} // namespace goalvane
