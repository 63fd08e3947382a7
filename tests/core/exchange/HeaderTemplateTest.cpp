#include "exchange/HeaderTemplate.h"

#include <gtest/gtest.h>

#include "core/exchange/TestLeague.h"

namespace goalvane {
namespace {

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

TEST(HeaderTemplate, ReadsTheTemplateWithLineFeedsInPiecesOf119Characters) {
    test::TempDir dir;
    const std::string placeholderAcrossPieces = std::string(115, 'x') + "%UserName%";
    test::writeFile(dir.file("t.hdr"),
                    "FILE(%FileName%)\r\nSEPARATOR=%Separator%\n" + placeholderAcrossPieces);
    std::string out;
    ASSERT_TRUE(readHeaderTemplate(dir.file("t.hdr"), sampleValues(), out));
    EXPECT_EQ(out, "FILE(SOCCER.STK)\nSEPARATOR=59\n" + placeholderAcrossPieces);
    EXPECT_FALSE(readHeaderTemplate(dir.file("missing.hdr"), sampleValues(), out));
}

} // namespace
} // namespace goalvane
