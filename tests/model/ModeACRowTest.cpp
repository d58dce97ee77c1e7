// Tests of ModeACRow: adding, refreshing and expiring the Mode-A/C rows.
#include <gtest/gtest.h>

#include "model/ModeACRowList.h"

namespace
{
// "$!KVZTAC,<1>,<2>,<3>,code,flag,<6>,distance,*00" split as the reader hands it on.
ReceiverMessage ModeAC(const wxString& code, const wxString& flag, const wxString& distance)
{
    return SplitReceiverLine("$!KVZTAC,1,2,3," + code + "," + flag + ",6," + distance + ",*00\r");
}

wxString ClockText(time_t t)
{
    std::tm local{};
    localtime_r(&t, &local);
    char text[64];
    std::strftime(text, sizeof text, "%X", &local);
    return text;
}
} // namespace

TEST(ModeACRowTest, NewCodeMakesRowAndLaterReplyRefreshesIt)
{
    ModeACRowArray rows;
    const time_t t0 = 1700000000;
    rows.ApplyMessage(ModeAC("1234", "1", "12NM"), t0);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].GetCount(), 6u);
    EXPECT_EQ(rows[0][0], "1234*");
    EXPECT_EQ(rows[0][1], "12NM");
    EXPECT_EQ(rows[0][2], ClockText(t0));
    EXPECT_EQ(rows[0][3], "1700000000");
    EXPECT_EQ(rows[0][4], "");
    EXPECT_EQ(rows[0][5], "");

    rows.ApplyMessage(ModeAC("1234", "0", "9NM"), t0 + 7);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "1234");
    EXPECT_EQ(rows[0][1], "9NM");
    EXPECT_EQ(rows[0][2], ClockText(t0 + 7));
    EXPECT_EQ(rows[0][3], "1700000007");
}

TEST(ModeACRowTest, RowsKeepTheOrderInWhichCodesWereFirstHeard)
{
    ModeACRowArray rows;
    rows.ApplyMessage(ModeAC("7000", "0", "1NM"), 100);
    rows.ApplyMessage(ModeAC("2000", "1", "2NM"), 101);
    rows.ApplyMessage(ModeAC("7000", "1", "3NM"), 102);
    rows.ApplyMessage(ModeAC("1200", "0", "4NM"), 103);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "7000*");
    EXPECT_EQ(rows[0][1], "3NM");
    EXPECT_EQ(rows[1][0], "2000*");
    EXPECT_EQ(rows[2][0], "1200");
    // Only "1" marks the code; any other flag text shows it plain.
    rows.ApplyMessage(ModeAC("2000", "11", "5NM"), 104);
    EXPECT_EQ(rows[1][0], "2000");
}

TEST(ModeACRowTest, OtherMessagesAreIgnored)
{
    const ReceiverMessage ignored[] = {
        ReceiverMessage(),                                     // no message
        SplitReceiverLine(""),                                 // an empty line
        SplitReceiverLine("$!KVZTAC,1,2,3,1234,1,6"),          // 7 fields
        SplitReceiverLine("$!kvztac,1,2,3,1234,1,6,12NM,*00"), // the tag must match exactly
        SplitReceiverLine("$!KVZTACX,1,2,3,1234,1,6,12NM,*00"),
        SplitReceiverLine("MSG,1,0,0,4CA123,0,a,b,c,d,KLM,,,,,,,,,,,,\r\n"),
    };
    ModeACRowArray rows;
    for (const ReceiverMessage& message : ignored)
        rows.ApplyMessage(message, 100);
    EXPECT_TRUE(rows.empty());
    // Exactly 8 fields is enough.
    rows.ApplyMessage(SplitReceiverLine("$!KVZTAC,1,2,3,0042,1,6,3NM"), 100);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "0042*");
}

TEST(ModeACRowTest, RowsOlderThan120SecondsExpire)
{
    struct Case
    {
        const char* code;
        long long age; // seconds since the last reply
        bool kept;
    };
    const Case cases[] = {
        {"0001", 121, false}, {"0002", 500, false}, // two dropped rows in a row
        {"0003", 120, true},  {"0004", 0, true},
        {"0005", -30, true}, // a reply "from the future" (clock set back) stays
        {"0006", 121, false},
    };
    // Today, just past January 2038 (seconds beyond 32 bits) and in 2100.
    for (const long long now : {1700001000LL, 2147483648LL + 60, 4102444800LL})
    {
        SCOPED_TRACE(now);
        ModeACRowArray rows;
        for (const Case& c : cases)
            rows.ApplyMessage(ModeAC(c.code, "0", "1NM"), static_cast<time_t>(now - c.age));
        rows.ExpireRows(static_cast<time_t>(now));
        std::vector<wxString> kept;
        for (const ModeACRow& row : rows)
            kept.push_back(row[0]);
        EXPECT_EQ(kept, (std::vector<wxString>{"0003", "0004", "0005"}));
    }
}

TEST(ModeACRowTest, UnreadableSecondsCountAsVeryOld)
{
    ModeACRowArray rows;
    for (const char* code : {"1", "2", "3"})
        rows.ApplyMessage(ModeAC(code, "0", ""), 1000);
    rows[1][3] = "not a number";
    rows[2][3] = "99999999999999999999"; // past 64 bits: reads as 0
    rows.ExpireRows(1000);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "1");
}
