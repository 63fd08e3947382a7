#include "exchange/OutputFile.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace goalvane {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;

// A default-made directory iterator marks the end, so the distance counts the entries of the
// folder. A count of 1 shows that no temporary file was left beside the report.
std::size_t filesIn(const TempDir& dir) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.path()), {}));
}

TEST(OutputFile, AReplacementTakesEffectOnlyOnCommit) {
    TempDir dir;
    const std::string path = dir.file("report.txt");
    writeFile(path, "old\n");
    {
        OutputFile file;
        ASSERT_TRUE(file.open(path, OutputFile::Mode::Replace));
        ASSERT_TRUE(file.write("new\n"));
        EXPECT_EQ(readFile(path), "old\n");
        // Given up without a commit: the old file stays, and nothing is left beside it.
    }
    EXPECT_EQ(readFile(path), "old\n");
    EXPECT_EQ(filesIn(dir), 1u);

    OutputFile file;
    ASSERT_TRUE(file.open(path, OutputFile::Mode::Replace));
    ASSERT_TRUE(file.write("new\n"));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readFile(path), "new\n");
    EXPECT_EQ(filesIn(dir), 1u);
}

TEST(OutputFile, AppendsToAnExistingFileOrCreatesIt) {
    TempDir dir;
    const std::string path = dir.file("out.lgx");
    // Each round opens the file anew: the first has to create it, the second to keep "one" and add
    // behind it.
    for (const char* line : {"one\n", "two\n"}) {
        OutputFile file;
        ASSERT_TRUE(file.open(path, OutputFile::Mode::Append));
        ASSERT_TRUE(file.write(line));
        ASSERT_TRUE(file.commit());
    }
    EXPECT_EQ(readFile(path), "one\ntwo\n");
}

TEST(OutputFile, AFolderThatDoesNotExistCannotBeWritten) {
    TempDir dir;
    OutputFile file;
    EXPECT_FALSE(file.open(dir.file("missing/out.lgx"), OutputFile::Mode::Replace));
    // After a failed open, write and commit must fail too and not report success for lost output.
    EXPECT_FALSE(file.write("x"));
    EXPECT_FALSE(file.commit());
    EXPECT_FALSE(replaceFileContent(dir.file("missing/out.lgx"), "x"));
}

} // namespace
} // namespace goalvane
