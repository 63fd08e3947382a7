/*
 * Feeds short CSV texts to readCsvRecords and checks the fields, the source text and the line
 * number of the records, and the damage message.
 */
#include "exchange/CsvRecords.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvRecords, SplitsRecordsAndFieldsWithQuotesByteOrderMarkAndCrLf) {
    const CsvRecords csv = readCsvRecords("\xEF\xBB\xBF"
                                          "Div,HomeTeam\r\n"
                                          "E0,\"Brighton, Hove\",\"say \"\"hi\"\"\"\r\n"
                                          "E1,\"two\nlines\",\n"
                                          ",,\n"
                                          "last");
    ASSERT_TRUE(csv.damage.empty());
    ASSERT_EQ(csv.records.size(), 5u);
    EXPECT_EQ(csv.records[0].fields, (Fields{"Div", "HomeTeam"}));
    EXPECT_EQ(csv.records[1].fields, (Fields{"E0", "Brighton, Hove", "say \"hi\""}));
    // The text keeps the quotes as they were read, but not the CR LF that ended the record.
    EXPECT_EQ(csv.records[1].text, "E0,\"Brighton, Hove\",\"say \"\"hi\"\"\"");
    EXPECT_EQ(csv.records[2].fields, (Fields{"E1", "two\nlines", ""}));
    EXPECT_EQ(csv.records[3].lineNumber, 5); // the quoted line end counts as a line
    EXPECT_EQ(csv.records[3].fields, (Fields{"", "", ""}));
    // The end of the input closes a record just as a line end does.
    EXPECT_EQ(csv.records[4].fields, (Fields{"last"}));
}

TEST(CsvRecords, AQuoteLeftOpenIsDamage) {
    const CsvRecords csv = readCsvRecords("Div,HomeTeam\nE0,\"Brighton\nE0,Chelsea\n");
    EXPECT_NE(csv.damage.find("line 2"), std::string::npos) << csv.damage;
}

} // namespace
} // namespace goalvane
