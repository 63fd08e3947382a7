#include "exchange/HeaderTemplate.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace goalvane {
namespace {

// Each value shows a conversion: the path loses its folders, ';' comes out as its character code
// 59, and 20.8.1997 gains its weekday as "Wed 20 Aug 1997".
HeaderValues sampleValues() {
    HeaderValues values;
    values.dataFile = "C:\\LEAGUES\\SOCCER.STK";
    values.separator = ';';
    values.version = "8.10.06";
    values.today = packDate(1997, 8, 20);
    values.start = packDate(1997, 8, 16);
    values.end = packDate(1997, 8, 17);
    values.userName = "Pat";
    return values;
}

TEST(HeaderTemplate, ReplacesEveryPlaceholderEverywhere) {
    EXPECT_EQ(
        expandHeaderLine("FILE(%FileName%) SEPARATOR=%Separator% v%Version% %Date%|%Start%|%End% "
                         "%UserName%/%UserName% %Unknown%\n",
                         sampleValues()),
        "FILE(SOCCER.STK) SEPARATOR=59 v8.10.06 Wed 20 Aug 1997|Sat 16 Aug 1997|Sun 17 Aug 1997 Pat/Pat "
        "%Unknown%\n");
}

TEST(HeaderTemplate, TheDataFilesPathBecomesCp1252TextLikeTheRestOfTheExchangeFile) {
    HeaderValues values = sampleValues();
    values.dataFile = "/home/me/R\xC3\xA9sultats.stk";
    EXPECT_EQ(expandHeaderLine("FILE(%FileName%)", values), "FILE(R\xE9sultats.stk)");
}

TEST(HeaderTemplate, ReadsTheTemplateInPiecesOf119CharactersWithTheLineEndsOfItsMode) {
    test::TempDir dir;
    const std::string placeholderAcrossPieces = std::string(115, 'x') + "%UserName%";
    test::writeFile(dir.file("t.hdr"),
                             "FILE(%FileName%)\r\nSEPARATOR=%Separator%\n" + placeholderAcrossPieces);
    struct Case {
        bool binary;
        std::string expected;
    };
    const Case cases[] = {
        // As text (DOS mode) CR LF is one line end; the writer gives every line CR LF again.
        {false, "FILE(SOCCER.STK)\nSEPARATOR=59\n" + placeholderAcrossPieces},
        // In binary (Unix mode) the template's lines keep their own ends byte for byte.
        {true, "FILE(SOCCER.STK)\r\nSEPARATOR=59\n" + placeholderAcrossPieces},
    };
    for (const Case& c : cases) {
        std::string out;
        ASSERT_TRUE(readHeaderTemplate(dir.file("t.hdr"), sampleValues(), c.binary, out));
        EXPECT_EQ(out, c.expected) << "binary " << c.binary;
    }
    std::string out;
    EXPECT_FALSE(readHeaderTemplate(dir.file("missing.hdr"), sampleValues(), false, out));
}

} // namespace
} // namespace goalvane
