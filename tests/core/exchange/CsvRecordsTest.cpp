#include "exchange/CsvRecords.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

using Fields = std::vector<std::string_view>;

TEST(CsvRecords, SplitsRecordsAndFieldsWithQuotesByteOrderMarkAndCrLf) {
    CsvRecords csv("\xEF\xBB\xBF"
                   "Div,HomeTeam\r\n"
                   "E0,\"Brighton, Hove\",\"say \"\"hi\"\"\"\r\n"
                   "E1,\"two\nlines\",\n"
                   ",,\n"
                   "last");
    std::vector<CsvRecord> records;
    for (CsvRecord record; csv.next(record);) records.push_back(record);
    ASSERT_TRUE(csv.damage().empty());
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].fields, (Fields{"Div", "HomeTeam"}));
    EXPECT_EQ(records[1].fields, (Fields{"E0", "Brighton, Hove", "say \"hi\""}));
    EXPECT_EQ(records[1].text, "E0,\"Brighton, Hove\",\"say \"\"hi\"\"\"");
    EXPECT_EQ(records[2].fields, (Fields{"E1", "two\nlines", ""}));
    EXPECT_EQ(records[3].lineNumber, 5); // the quoted line end counts as a line
    EXPECT_EQ(records[3].fields, (Fields{"", "", ""}));
    EXPECT_EQ(records[4].fields, (Fields{"last"}));
}

TEST(CsvRecords, AQuoteLeftOpenIsDamage) {
    CsvRecords csv("Div,HomeTeam\nE0,\"Brighton\nE0,Chelsea\n");
    CsvRecord record;
    EXPECT_TRUE(csv.next(record));
    EXPECT_FALSE(csv.next(record));
    EXPECT_NE(csv.damage().find("line 2"), std::string::npos) << csv.damage();
}

} // namespace
} // namespace goalvane
