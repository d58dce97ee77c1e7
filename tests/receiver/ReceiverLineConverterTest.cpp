// Tests of the tag table: receiver lines to "MSG," records, feed copies, limits and damaged input.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "receiver/ReceiverLineConverter.h"
#include "receiver/ReceiverMessage.h"

namespace
{
std::tm FixedTime()
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 4;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    return t;
}
const std::string kStamp = "2026/12/04,09:05:07.042,";

struct Conversion
{
    ReceiverLineKind kind;
    std::string text;
    std::string feed; // empty when there is no feed copy
    std::string corruptedTag;
};

Conversion Convert(const std::string& line)
{
    static ReceiverLineConverter converter; // reused, as the reader does
    Conversion c;
    c.kind = converter.ConvertAt(line.c_str(), FixedTime(), 42);
    if (c.kind == ReceiverLineKind::Record)
    {
        c.text = converter.m_record.m_text;
        if (converter.HasFeedCopy())
        {
            char feed[1000];
            converter.FeedCopy(feed, sizeof feed);
            c.feed = feed;
        }
    }
    if (c.kind == ReceiverLineKind::Corrupted)
        c.corruptedTag = converter.CorruptedTag();
    return c;
}

std::string Msg(int type, const std::string& hex, const std::string& fields11To23)
{
    return "MSG," + std::to_string(type) + ",0,0," + hex + ",0," + kStamp + kStamp + fields11To23 + "\r\n";
}

std::string FeedOf(const std::string& line)
{
    return line.substr(0, line.rfind(',')) + "\r\n";
}
} // namespace

TEST(ReceiverLineConverter, IdentificationBecomesTheExactLineAndFeedCopy)
{
    Conversion c = Convert("$!KVZTIC,X,2,3,4ca2b1,5,6,KLM123,*00\r");
    ASSERT_EQ(c.kind, ReceiverLineKind::Record);
    EXPECT_EQ(c.text, "MSG,1,0,0,4CA2B1,0,2026/12/04,09:05:07.042,2026/12/04,09:05:07.042,KLM123,,,,,,,,,,,,X\r\n");
    EXPECT_EQ(c.feed, "MSG,1,0,0,4CA2B1,0,2026/12/04,09:05:07.042,2026/12/04,09:05:07.042,KLM123,,,,,,,,,,,\r\n");

    ReceiverMessage m = SplitReceiverLine(c.text);
    ASSERT_EQ(m.GetCount(), 20u);
    EXPECT_EQ(m[0], "MSG");
    EXPECT_EQ(m[1], "1");
    EXPECT_EQ(m[2], "4CA2B1");
    EXPECT_EQ(m[3], "2026/12/04");
    EXPECT_EQ(m[4], "09:05:07.042");
    EXPECT_EQ(m[7], "KLM123");
    EXPECT_EQ(m[19], "X\r\n");
}

namespace
{
// One receiver line and what it must become. For a record, the expected line is
// Msg(type, hex, fields11To23).
struct TagCase
{
    const char* name;
    std::string line;
    ReceiverLineKind kind;
    int type;
    const char* hex;
    const char* fields11To23; // callsign ... extra
    bool feed;
    const char* corruptedTag;
};
// Test listings show the case by its name.
void PrintTo(const TagCase& c, std::ostream* out)
{
    *out << c.name;
}

TagCase Record(const char* name, std::string line, int type, const char* hex, const char* fields11To23,
               bool feed = true)
{
    return {name, std::move(line), ReceiverLineKind::Record, type, hex, fields11To23, feed, ""};
}
TagCase Corrupted(const char* name, std::string line, const char* tag)
{
    return {name, std::move(line), ReceiverLineKind::Corrupted, 0, "", "", false, tag};
}
TagCase Unconverted(const char* name, std::string line)
{
    return {name, std::move(line), ReceiverLineKind::Unconverted, 0, "", "", false, ""};
}

std::string ManyFields()
{
    std::string many = "$!KVZTAL,E,2,3,abc,5,6,*00";
    for (int i = 0; i < 60; ++i)
        many += ",x";
    return many;
}

const TagCase kTagCases[] = {
    // Every tag of the table.
    Record("Identification", "$!KVZTIC,X,2,3,4ca2b1,5,6,KLM123,*00\r", 1, "4CA2B1", "KLM123,,,,,,,,,,,,X"),
    Record("SurfacePositionHasNoFeedCopy", "$!KVZTPS,3.5,2,3,40621d,12,274,51.47120,-0.45310,0,1,0,x,1,*00", 2,
           "40621D", ",,12,274,51.47120,-0.45310,,,0,1,0,1,3.5", false),
    Record("AirbornePosition", "$!KVZTPA,18.2,2,3,3c6589,35000,51.61234,-0.12345,1,0,1,0,x,*00", 3, "3C6589",
           ",35000,,,51.61234,-0.12345,,,1,0,1,0,18.2"),
    Record("VelocityFillsNoExtra", "$!KVZTVE,9.9,2,3,4ca2b1,451,93,-1280,*00", 4, "4CA2B1", ",,451,93,,,-1280,,,,,,"),
    Record("SurveillanceAltitude", "$!KVZTSA,7.1,2,3,400a0b,12000,f6,f7,1,f9,0,1,f12,*00", 5, "400A0B",
           ",12000,,,,,,,1,,0,1,7.1"),
    Record("SurveillanceIdentity", "$!KVZTSI,2.0,2,3,abcdef,8000,f6,f7,f8,7421,0,1,0,1,*00", 6, "ABCDEF",
           ",8000,,,,,,7421,0,1,0,1,2.0"),
    Record("AllCallReply", "$!KVZTAL,44.0,2,3,a1b2c3,f5,f6,*00", 8, "A1B2C3", ",,,,,,,,,,,,44.0"),

    // Values cut to their limits: address 6, texts 10, extra 10; flags keep two
    // characters; a squawk of 15 characters reaches the line cut to 10.
    Record("AddressCallsignAndExtraAreCut",
           "$!KVZTIC,ABCDEFGHIJKLMNOPQRSTUVWXYZ,2,3,abcdef1234567,5,6,CALLSIGN12345,*00", 1, "ABCDEF",
           "CALLSIGN12,,,,,,,,,,,,ABCDEFGHIJ"),
    Record("FlagsAndSquawkAreCut", "$!KVZTSI,e,2,3,abc,alt,6,7,8,123456789012345,12,123,1,0,*00", 6, "ABC",
           ",alt,,,,,,1234567890,12,12,1,0,e"),
    // A field of 100 characters is stored cut to 90, and the fields behind it still count.
    Record("LongFieldIsCutAndLaterFieldsCount", "$!KVZTIC,X,2,3,abc,5," + std::string(100, 'Z') + ",KLM,*00", 1, "ABC",
           "KLM,,,,,,,,,,,,X"),
    Record("FieldsBeyondTheFortiethAreIgnored", ManyFields(), 8, "ABC", ",,,,,,,,,,,,E"),
    // An address of non-hex characters is copied as text.
    Record("AddressOfNonHexCharacters", "$!KVZTIC,X,2,3,zz!q,5,6,CS,*00", 1, "ZZ!Q", "CS,,,,,,,,,,,,X"),

    // Damaged tag lines: no "*00" where the tag puts its marker.
    Corrupted("WrongMarker", "$!KVZTIC,X,2,3,abc,5,6,KLM,*01", "$!KVZTIC"),
    Corrupted("NoMarker", "$!KVZTIC,X,2,3,abc,5,6,KLM", "$!KVZTIC"),
    Corrupted("TooFewFieldsForTheMarker", "$!KVZTPS,1,*00", "$!KVZTPS"),
    Corrupted("ShortMarker", "$!KVZTPA,1,2,3,4,5,6,7,8,9,10,11,12,*0", "$!KVZTPA"),
    Corrupted("TagAlone", "$!KVZTVE", "$!KVZTVE"),
    Corrupted("EmptyFields", "$!KVZTSA,,,,,,,,,,,,,", "$!KVZTSA"),
    Corrupted("SurveillanceIdentityTooShort", "$!KVZTSI,1,*00", "$!KVZTSI"),
    Corrupted("MarkerNotAtTheStartOfItsField", "$!KVZTAL,1,2,3,4,5,6,x*00", "$!KVZTAL"),
    Corrupted("ModeACWithoutMarker", "$!KVZTAC,1,2,3,7000,0,6,12.5", "$!KVZTAC"),
    // The marker lies behind the 200 characters that are split.
    Corrupted("MarkerBehindTheSplitPart", "$!KVZTIC,X,2,3,abc,5,6," + std::string(190, 'C') + ",*00", "$!KVZTIC"),

    // Lines queued as they came.
    Unconverted("ModeACReply", "$!KVZTAC,1,2,3,7000,1,6,12.5,*00\r"),
    Unconverted("DebugLine", "$!KVZTDE,debug text"),
    Unconverted("StatusAnswer", "$!KVZTSTA,0,1,1.2.2-17,1,0,0,*00\r"),
    Unconverted("EmptyLine", ""),
    Unconverted("CommasOnly", ",,,,,,,,,,,,,,,,,,,,"),
    Unconverted("ControlBytes", std::string("\x01\x02\x7f\xff,\x1b[2J", 9)),
    Unconverted("TruncatedTag", "$!KVZTI"),
};

class ReceiverLineConverterTags : public ::testing::TestWithParam<TagCase>
{};
} // namespace

TEST_P(ReceiverLineConverterTags, LineBecomesWhatItsTagSays)
{
    const TagCase& k = GetParam();
    Conversion c = Convert(k.line);
    ASSERT_EQ(c.kind, k.kind) << k.line;
    EXPECT_EQ(c.corruptedTag, k.corruptedTag);
    if (k.kind != ReceiverLineKind::Record)
        return;
    const std::string expected = Msg(k.type, k.hex, k.fields11To23);
    EXPECT_EQ(c.text, expected);
    EXPECT_EQ(c.feed, k.feed ? FeedOf(expected) : "");
    // The consumers always get 20 fields; a record without extra ends in the line end alone.
    ReceiverMessage m = SplitReceiverLine(c.text);
    ASSERT_EQ(m.GetCount(), 20u);
    EXPECT_EQ(m[19], wxString(expected.substr(expected.rfind(',') + 1)));
}

INSTANTIATE_TEST_SUITE_P(TagTable, ReceiverLineConverterTags, ::testing::ValuesIn(kTagCases),
                         [](const ::testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

TEST(ReceiverLineConverter, NothingOfAnEarlierLineCarriesOver)
{
    ReceiverLineConverter converter;
    ASSERT_EQ(converter.ConvertAt("$!KVZTIC,X,2,3,abc,5,6,KLM,*00", FixedTime(), 0), ReceiverLineKind::Record);
    EXPECT_EQ(converter.ConvertAt("", FixedTime(), 0), ReceiverLineKind::Unconverted);
    EXPECT_EQ(converter.m_fieldCount, 0);
    // The tag alone must not find the earlier line's marker.
    EXPECT_EQ(converter.ConvertAt("$!KVZTIC", FixedTime(), 0), ReceiverLineKind::Corrupted);
}

TEST(ReceiverLineConverter, FieldSplitting)
{
    char slot[kTagFieldLength + 1];
    const char* line = "a,,b,";
    int position = 0;
    std::vector<std::string> fields;
    while (ReceiverLineConverter::NextField(line, position, slot) == 0)
        fields.push_back(slot);
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "", "b"}));
    position = 0;
    EXPECT_EQ(ReceiverLineConverter::NextField("", position, slot), -1);
}

TEST(ReceiverLineConverter, RandomLinesNeverBreakIt)
{
    // Random bytes, tag prefixes and commas: every line gives one of the three
    // outcomes and every record line has its 22 commas.
    std::mt19937 random(7);
    const char* prefixes[] = {"$!KVZTIC", "$!KVZTPS", "$!KVZTPA", "$!KVZTVE", "$!KVZTSA",
                              "$!KVZTSI", "$!KVZTAL", "$!KVZTAC", ""};
    ReceiverLineConverter converter;
    for (int i = 0; i < 20000; ++i)
    {
        std::string line = prefixes[random() % 9];
        int length = static_cast<int>(random() % 520);
        for (int j = 0; j < length; ++j)
        {
            unsigned r = random() % 8;
            line += r < 3 ? ',' : r == 3 ? '*' : r == 4 ? '0' : static_cast<char>(1 + random() % 255);
        }
        if (converter.ConvertAt(line.c_str(), FixedTime(), 0) == ReceiverLineKind::Record)
        {
            std::string text = converter.m_record.m_text;
            EXPECT_EQ(std::count(text.begin(), text.end(), ','), 22) << line;
            EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        }
    }
}

TEST(ReceiverMessage, SplitsAtEveryComma)
{
    EXPECT_EQ(SplitReceiverLine("").GetCount(), 1u);
    EXPECT_EQ(SplitReceiverLine("")[0], "");
    ReceiverMessage ac = SplitReceiverLine("$!KVZTAC,1,2,3,7000,1,6,12.5,*00\r");
    ASSERT_EQ(ac.GetCount(), 9u);
    EXPECT_EQ(ac[0], "$!KVZTAC");
    EXPECT_EQ(ac[8], "*00\r");
    // Only "MSG" of at least 6 fields loses its ids.
    EXPECT_EQ(SplitReceiverLine("MSG,1,0,0,A").GetCount(), 5u);
    EXPECT_EQ(SplitReceiverLine("MSGX,1,0,0,A,0").GetCount(), 6u);
    ReceiverMessage shortest = SplitReceiverLine("MSG,1,s,a,A,f");
    ASSERT_EQ(shortest.GetCount(), 3u);
    EXPECT_EQ(shortest[2], "A");
}

// Messages hand their field texts on to the next ones split on the thread: a message
// must never show a field of an earlier, longer one, and copies stay independent.
TEST(ReceiverMessage, ReusedFieldsNeverLeakBetweenMessages)
{
    wxString longLine = "$!KVZTXX";
    for (int i = 1; i < 40; ++i) // longer than any record, so the array grows
        longLine += wxString::Format(",long%d", i);
    const wxString lines[] = {longLine, "A,B", "", "MSG,3,1,2,4CA001,4,d,t,d,t,,35000", ",,"};
    const size_t counts[] = {40, 2, 1, 9, 3};
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < std::size(lines); ++i)
        {
            ReceiverMessage m = SplitReceiverLine(lines[i]);
            ASSERT_EQ(m.GetCount(), counts[i]) << lines[i];
            wxString joined;
            for (size_t f = 0; f < m.GetCount(); ++f)
                joined += (f ? "," : "") + m[f];
            if (i == 3)
                EXPECT_EQ(joined, "MSG,3,4CA001,d,t,d,t,,35000");
            else
                EXPECT_EQ(joined, lines[i]);
        }

    ReceiverMessage original = SplitReceiverLine("a,b,c,d");
    ReceiverMessage copy = original;
    copy[1] = "changed";
    copy.RemoveAt(2);
    ReceiverMessage moved = std::move(copy);
    EXPECT_EQ(original.GetCount(), 4u);
    EXPECT_EQ(original[1], "b");
    EXPECT_EQ(original[2], "c");
    ASSERT_EQ(moved.GetCount(), 3u);
    EXPECT_EQ(moved[1], "changed");
    EXPECT_EQ(moved[2], "d");
    // A removal past the end removes what there is.
    moved.RemoveAt(1, 10);
    ASSERT_EQ(moved.GetCount(), 1u);
    moved.Add("x", 2);
    EXPECT_EQ(moved.GetCount(), 3u);
    EXPECT_EQ(moved[2], "x");
}

TEST(ReceiverMessage, EveryFieldOfARecordLiesAtItsIndex)
{
    // A line whose every field names its own number in the layout.
    wxString line = "MSG";
    for (int number = 2; number <= kMsgLineFieldCount; ++number)
        line += wxString::Format(",f%d", number);
    ReceiverMessage m = SplitReceiverLine(line + "\r\n");
    ASSERT_EQ(m.GetCount(), kMessageFieldCount);
    for (int number = 1; number <= kMsgLineFieldCount; ++number)
    {
        const MsgField field = static_cast<MsgField>(number);
        if (IsLeftOutOfMessage(field))
        {
            EXPECT_EQ(MessageField(m, field), "") << number;
            continue;
        }
        wxString expected = number == 1 ? wxString("MSG") : wxString::Format("f%d", number);
        if (field == MsgField::Extra)
            expected += "\r\n";
        EXPECT_EQ(MessageField(m, field), expected) << number;
    }
    // Where the consumers find the fields they read, by the reader's layout.
    EXPECT_EQ(MessageIndex(MsgField::HexIdent), 2u);
    EXPECT_EQ(MessageIndex(MsgField::TimeGenerated), 4u);
    EXPECT_EQ(MessageIndex(MsgField::Callsign), 7u);
    EXPECT_EQ(MessageIndex(MsgField::Latitude), 11u);
    EXPECT_EQ(MessageIndex(MsgField::Squawk), 14u);
    EXPECT_EQ(MessageIndex(MsgField::IsOnGround), 18u);
    EXPECT_EQ(MessageIndex(MsgField::Extra), 19u);
    // A message cut short reads empty behind its end.
    EXPECT_EQ(MessageField(SplitReceiverLine("MSG,1,0,0,ABC,0"), MsgField::Callsign), "");
}

// The line's date, time and type fields are written without the C library; they must
// read exactly as its "%04d/%02d/%02d", "%02d:%02d:%02d.%03d" and "%d" would, also at
// the ends of their ranges and beyond them.
TEST(ReceiverLineConverter, DateTimeAndTypeReadAsTheCLibraryWritesThem)
{
    struct Case
    {
        int year, month, day, hour, minute, second, ms, type;
    };
    const Case cases[] = {
        {2026, 12, 4, 9, 5, 7, 42, 3},
        {1970, 1, 1, 0, 0, 0, 0, 0},
        {9999, 12, 31, 23, 59, 60, 999, 8},
        {999, 1, 1, 0, 0, 0, 7, 9999},
        {10000, 1, 1, 0, 0, 0, 0, 10000},
        {-1, 0, 0, -1, 0, 0, -1, -1},
        {2026, 100, 100, 100, 100, 100, 1000, 12345},
        {1900, 1, 1, 0, 0, 0, 999, -7},
    };
    for (const Case& c : cases)
    {
        std::tm t{};
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        t.tm_sec = c.second;
        SbsRecord record;
        ClearSbsRecord(record);
        record.m_type = c.type;
        FormatSbsLineAt(record, t, c.ms);
        char type[16], date[48], time[64], expected[400];
        std::snprintf(type, sizeof type, "%d", c.type);
        std::snprintf(date, sizeof date, "%04d/%02d/%02d", c.year, c.month, c.day);
        std::snprintf(time, sizeof time, "%02d:%02d:%02d.%03d", c.hour, c.minute, c.second, c.ms);
        std::snprintf(expected, sizeof expected, "MSG,%.10s,0,0,,0,%s,%s,%s,%s,,,,,,,,,,,,,\r\n", type, date, time,
                      date, time);
        EXPECT_STREQ(record.m_text, expected) << c.year << " " << c.ms << " " << c.type;
    }
}
