// The sharing formats without a network: the reply's name list, the names accepted, shared
// lines into records, unpacking with its cap, the upload file and the fetched-name memory.
#include <gtest/gtest.h>

#include <wx/zstream.h>

#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

#include "model/zrAircraftAttribute.h"
#include "net/FetchedSharingFiles.h"
#include "net/SharedFileList.h"
#include "net/SharedFileRecords.h"
#include "net/SharedFileUnpacker.h"
#include "net/SharingPacking.h"
#include "net/SharingUploadFile.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

// The full sample line below carries exactly this moment, and the parsers also get it as the
// fallback time for lines that have no readable time of their own.
constexpr int64_t kNow = 1700000000; // 2023-11-14 22:13:20 UTC

// Sets TZ for the object's lifetime.
class ScopedTimeZone
{
public:
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned. tzset makes the C library take up the new zone at once.
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        // An empty m_previous stands for a TZ that was not set, so the variable is removed again:
        // an empty TZ would mean UTC rather than the system's own zone.
        if (m_previous.empty())
            unsetenv("TZ");
        else
            setenv("TZ", m_previous.c_str(), 1);
        tzset();
    }

private:
    std::string m_previous;
};

} // namespace

TEST(SharedFileListTest, RepliesCutIntoNames)
{
    struct Case
    {
        std::string reply;
        std::vector<std::string> names;
    };
    // Both "<br>" and a line feed end a name. A separator at the very end adds no further name,
    // but two in a row give an empty one. Carriage returns and spaces stay in the name: "a\r\n<br>
    // b" is cut after "a\r", then the "<br>" ends an empty name, and " b" remains.
    const std::vector<Case> cases{
        {"", {}},
        {"a.gz<br>b.gz<br>", {"a.gz", "b.gz"}},
        {"a.gz<br><br>b.gz", {"a.gz", "", "b.gz"}},
        {"one", {"one"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n<br> b", {"a\r", "", " b"}},
        {"<br>", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSharedFileList(c.reply), c.names) << c.reply;
}

TEST(SharedFileListTest, NamesThatCouldChangeTheRequestAreRefused)
{
    // Single dots, percent signs, "?", "#" and bytes above 0x7F are all acceptable in a name.
    for (const std::string good : {"pos_4711.gz", "A-b.c_d", "50%.gz", "x?y#z", "\xC3\xA9t\xC3\xA9"})
        EXPECT_TRUE(IsAcceptableSharedFileName(good)) << good;
    // Refused are the empty name, slashes, two dots in a row even inside a name, spaces and
    // control characters including DEL. The explicit length of 3 keeps the NUL inside the string,
    // which would otherwise end at "a".
    for (const std::string& bad : {std::string(), std::string("a/b"), std::string(".."), std::string("a..b"),
                                   std::string("a b"), std::string("a\tb"), std::string("a\r"), std::string("\x7F"),
                                   std::string("a\0b", 3), std::string("/etc/passwd")})
        EXPECT_FALSE(IsAcceptableSharedFileName(bad)) << PrintableSharedFileName(bad);
    // Control and non-ASCII bytes come out as \x and two uppercase hex digits, so a refused name
    // can be printed on one line.
    EXPECT_EQ(PrintableSharedFileName(std::string("a\r\n\0\xFF", 5)), "a\\x0D\\x0A\\x00\\xFF");
}

TEST(SharedFileRecordsTest, FullLineGivesTheTwelveCells)
{
    // Twelve fields go in and twelve cells come out, but not one to one: date and time are joined
    // into srTimeText, srTime is worked out from them, and the eleventh field, "0" here, leaves
    // srUnused empty.
    const auto record =
        ParseSharedLine("4ca3f1,2023-11-14,22:13:20.750,EIN154 ,35000,451,51.500000,-0.125000,-640,7421,0,93", kNow);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->GetCount(), 12u);
    const AircraftRecord& r = *record;
    EXPECT_EQ(r[srAddress].GetType(), tAcLong);
    EXPECT_TRUE(r[srAddress].GetShowHex());
    // The address is read as hex in either case and shown in uppercase: "4ca3f1" becomes the
    // number 0x4CA3F1 and the text "4CA3F1".
    EXPECT_EQ(r[srAddress].GetAsLong(), 0x4CA3F1);
    EXPECT_EQ(r[srAddress].GetAsString(), "4CA3F1");
    EXPECT_EQ(r[srCallsign].GetAsString(), "EIN154 ");
    EXPECT_EQ(r[srAltitude].GetType(), tAcLong);
    EXPECT_EQ(r[srAltitude].GetAsLong(), 35000);
    EXPECT_EQ(r[srGroundSpeed].GetType(), tAcInt);
    EXPECT_EQ(r[srGroundSpeed].GetAsLong(), 451);
    EXPECT_DOUBLE_EQ(r[srLatitude].GetAsDouble(), 51.5);
    EXPECT_DOUBLE_EQ(r[srLongitude].GetAsDouble(), -0.125);
    EXPECT_EQ(r[srTimeText].GetAsString(), "2023-11-14 22:13:20.750"); // with the fraction
    EXPECT_EQ(r[srVerticalRate].GetAsString(), "-640");
    EXPECT_EQ(r[srSquawk].GetAsString(), "7421");
    EXPECT_EQ(r[srUnused].GetAsString(), "");
    EXPECT_EQ(r[srTrack].GetAsString(), "93");
    EXPECT_EQ(r[srTime].GetType(), tAcTime);
    EXPECT_EQ(r[srTime].GetAsLongLong(), kNow); // without it, read as UTC
}

TEST(SharedFileRecordsTest, AddressAloneAndUnusableAddresses)
{
    // Fields absent from the end of a line don't make it unusable: numbers become 0, texts become
    // empty, and the time falls back to the second argument.
    const auto alone = ParseSharedLine("400A0B", kNow + 5);
    ASSERT_TRUE(alone);
    for (int cell : {srAltitude, srGroundSpeed})
        EXPECT_EQ((*alone)[cell].GetAsLong(), 0);
    EXPECT_EQ((*alone)[srLatitude].GetAsDouble(), 0.0);
    EXPECT_EQ((*alone)[srLongitude].GetAsDouble(), 0.0);
    // The lone space is the one that joins date and time, here with both sides empty.
    EXPECT_EQ((*alone)[srTimeText].GetAsString(), " ");
    for (int cell : {srCallsign, srVerticalRate, srSquawk, srUnused, srTrack})
        EXPECT_EQ((*alone)[cell].GetAsString(), "") << cell;
    EXPECT_EQ((*alone)[srTime].GetAsLongLong(), kNow + 5);

    // The whole field must be hex digits, so the blanks, signs and "0x" prefix that strtol would
    // let through are refused. "1FFFFFFFF" has only hex digits but needs 33 bits.
    for (const char* line :
         {"4CA3FG,2023-11-14", ",2023-11-14", "", " 4CA3F1", "0x4CA3F1", "-4CA3F1", "4CA3F1 ,x", "1FFFFFFFF,x", "+1"})
        EXPECT_FALSE(ParseSharedLine(line, kNow)) << line;
    // The value counts and not the number of digits: sixteen digits pass because the leading zeros
    // add nothing.
    EXPECT_TRUE(ParseSharedLine("00000000004CA3F1", kNow));
}

TEST(SharedFileRecordsTest, NumbersFromThePeerAreReadSafely)
{
    struct Case
    {
        const char* fields; // fields 4 to 7: altitude, speed, latitude, longitude
        int32_t altitude;
        int32_t speed;
        double lat;
        double lon;
    };
    // A number is read as far as it goes and the rest is ignored, so "12.9kt" gives speed 12.
    // Whole numbers that do not fit 32 bits become 0 rather than the nearest limit, and so do NaN,
    // infinities and 1e999, which overflows a double. Hex floats are read: 0x1p3 is 1 times 2 to
    // the power 3, or 8.
    const std::vector<Case> cases{
        {"  -200ft,12.9kt,51.5N,abc", -200, 12, 51.5, 0.0},
        {"99999999999,x,nan,inf", 0, 0, 0.0, 0.0},
        {"1,2,1e999,-infinity", 1, 2, 0.0, 0.0},
        {"3,4,NAN(123),0x1p3", 3, 4, 0.0, 8.0},
    };
    for (const Case& c : cases)
    {
        // The four commas leave fields 1 to 3 empty, so c.fields starts at field 4, counting the
        // address as field 0.
        const auto r = ParseSharedLine(std::string("4CA3F1,,,,") + c.fields, kNow);
        ASSERT_TRUE(r) << c.fields;
        EXPECT_EQ((*r)[srAltitude].GetAsLong(), c.altitude) << c.fields;
        EXPECT_EQ((*r)[srGroundSpeed].GetAsLong(), c.speed) << c.fields;
        EXPECT_EQ((*r)[srLatitude].GetAsDouble(), c.lat) << c.fields;
        EXPECT_EQ((*r)[srLongitude].GetAsDouble(), c.lon) << c.fields;
    }
}

TEST(SharedFileRecordsTest, TimesReadAsUtcInAnyZone)
{
    // POSIX zone strings count westwards, so "EET-2" is two hours ahead of UTC and "HST10" ten
    // behind. The New Zealand rule has summer time in November and standard time in July, so the
    // two dates below cover both.
    for (const char* zone : {"UTC0", "EET-2", "NZST-12NZDT,M9.5.0,M4.1.0/3", "HST10"})
    {
        ScopedTimeZone tz(zone);
        EXPECT_EQ(ReadSharedTime("2023-11-14 22:13:20", 0), kNow) << zone;
        // The fraction is dropped and not rounded: .999 still gives the second that began at
        // midnight.
        EXPECT_EQ(ReadSharedTime("2023-07-01 00:00:00.999", 0), 1688169600) << zone;
    }
    for (const char* bad : {"", " ", "2023-11-14", "2023-11-14 22:13", "2023-11-14T22:13:20", "2023-11-14 22:13:20Z",
                            "2023-13-14 22:13:20", "14/11/2023 22:13:20"})
        EXPECT_EQ(ReadSharedTime(bad, 42), 42) << bad;
    // The length of 24 takes in the NUL and "junk" after the 19 characters of a good time. Such a
    // text must give the fallback and not be read only up to the NUL.
    EXPECT_EQ(ReadSharedTime(std::string("2023-11-14 22:13:20\0junk", 24), 42), 42);
}

TEST(SharedFileRecordsTest, LinesEndInLfOrCrLfAndAnEmptyLineEndsTheFile)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> addresses;
    };
    // An empty line ends the file whether written as LF or CR LF, even as the first line. A line
    // without a usable address, such as "not hex", is only skipped. A lone CR also ends a line, so
    // the fourth text gives three records.
    const std::vector<Case> cases{
        {"4CA001,a\n4CA002,b\n\n4CA003,c\n", {"4CA001", "4CA002"}},
        {"4CA001,a\r\n4CA002,b\r\n4CA003,c\r\n", {"4CA001", "4CA002", "4CA003"}},
        {"4CA001,a\r\n4CA002,b\r\n\r\n4CA003,c\r\n", {"4CA001", "4CA002"}},
        {"4CA001,a\r4CA002,b\n4CA003", {"4CA001", "4CA002", "4CA003"}},
        {"4CA001,a\n\r\n4CA002", {"4CA001"}},
        {"4CA001\r\nnot hex\r\n4CA002", {"4CA001", "4CA002"}},
        {"\n4CA001", {}},
        {"\r\n4CA001", {}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        std::vector<std::string> addresses;
        for (const AircraftRecord& record : ParseSharedFileText(c.text, kNow))
            addresses.push_back(record[0].GetAsString().ToStdString());
        EXPECT_EQ(addresses, c.addresses);
    }
}

TEST(SharedFileRecordsTest, LinesAndRecordsReadFromAFileAreCapped)
{
    struct Case
    {
        std::string text;
        size_t maxLines, maxRecords, records;
        bool cut;
    };
    const std::string threeGood = "4CA001\n4CA002\n4CA003\n";
    // Skipped lines count towards the line limit: three "junk" lines use up a limit of 3 before
    // the good one is reached. Reaching a limit exactly at the end is no cut, nor is stopping at
    // an empty line, whatever follows it.
    const std::vector<Case> cases{
        {threeGood, 3, 3, 3, false},
        {threeGood, 10, 2, 2, true},
        {threeGood, 2, 10, 2, true},
        {"junk\njunk\njunk\n4CA001\n", 3, 10, 0, true},
        {threeGood + "\n4CA004\n", 3, 3, 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Starting from the opposite of the expected value makes the check fail if the parser
        // never writes the flag.
        bool cut = !c.cut;
        EXPECT_EQ(ParseSharedFileText(c.text, kNow, c.maxLines, c.maxRecords, &cut).size(), c.records);
        EXPECT_EQ(cut, c.cut);
    }
}

TEST(SharedFileUnpackerTest, ZlibAndGzipUnpackOtherBytesDoNot)
{
    // The gzip cases below mean nothing where gzip cannot be unpacked, so the test stops here.
    ASSERT_TRUE(CanUnpackGzip());
    std::string text;
    // 2000 lines of 79 bytes make 158000 bytes, well below the cap of 1 MiB used here.
    for (int i = 0; i < 2000; ++i)
        text += "4CA3F1,2023-11-14,22:13:20,EIN154,35000,451,51.500000,-0.125000,-640,7421,0,93\n";
    for (int flags : {wxZLIB_ZLIB, wxZLIB_GZIP})
    {
        const UnpackedSharedFile unpacked = UnpackSharedFile(PackShared(text, flags), 1 << 20);
        EXPECT_EQ(unpacked.status, UnpackedSharedFile::Status::Ok) << flags;
        EXPECT_EQ(unpacked.text, text) << flags;
    }

    const std::string gzip = PackShared(text, wxZLIB_GZIP);
    struct Case
    {
        const char* what;
        std::string packed;
        UnpackedSharedFile::Status status;
    };
    // Input that holds no text is Nothing, whether it is empty or a valid gzip of an empty text. A
    // stream that breaks off is Corrupt, and the part that did unpack is not handed out.
    const std::vector<Case> cases{
        {"plain text", text, UnpackedSharedFile::Status::Corrupt},
        {"empty", "", UnpackedSharedFile::Status::Nothing},
        {"truncated gzip", gzip.substr(0, gzip.size() / 2), UnpackedSharedFile::Status::Corrupt},
        {"gzip header only", gzip.substr(0, 10), UnpackedSharedFile::Status::Corrupt},
        {"gzip of nothing", PackShared("", wxZLIB_GZIP), UnpackedSharedFile::Status::Nothing},
    };
    for (const Case& c : cases)
    {
        const UnpackedSharedFile unpacked = UnpackSharedFile(c.packed, 1 << 20);
        EXPECT_EQ(unpacked.status, c.status) << c.what;
        if (c.status != UnpackedSharedFile::Status::Ok)
        {
            EXPECT_TRUE(unpacked.text.empty()) << c.what;
        }
    }
}

TEST(SharedFileUnpackerTest, BombStopsAtTheCap)
{
    const std::string bomb = PackShared(std::string(1 << 20, '\0'), wxZLIB_GZIP, 64); // 64 MiB
    // The packed bytes are themselves smaller than the cap, so TooLarge can only come from the
    // unpacked size.
    ASSERT_LT(bomb.size(), 1u << 20);
    const UnpackedSharedFile unpacked = UnpackSharedFile(bomb, 1 << 20);
    EXPECT_EQ(unpacked.status, UnpackedSharedFile::Status::TooLarge);
    EXPECT_TRUE(unpacked.text.empty());

    // The cap is inclusive: 1000 bytes fit a cap of 1000 and 1001 do not.
    const std::string exact(1000, 'x');
    EXPECT_EQ(UnpackSharedFile(PackShared(exact, wxZLIB_ZLIB), 1000).status, UnpackedSharedFile::Status::Ok);
    EXPECT_EQ(UnpackSharedFile(PackShared(exact + "y", wxZLIB_ZLIB), 1000).status,
              UnpackedSharedFile::Status::TooLarge);
}

TEST(SharingUploadFileTest, HeaderLinesThenTheAircraftLines)
{
    // An empty station name still takes up its line, so the position is on the second line in
    // every upload.
    EXPECT_EQ(BuildSharingUploadText("", 51.5, -0.25, ""), "\r\n51.500000,-0.250000\r\n");
    EXPECT_EQ(BuildSharingUploadText("Station 7", 53.51175, 0.0, "4CA3F1,x\r\n"),
              "Station 7\r\n53.511750,0.000000\r\n4CA3F1,x\r\n");
    // One byte per character: Latin-1 as it is, anything beyond as "?".
    EXPECT_EQ(BuildSharingUploadText(wxString::FromUTF8("K\xC3\xB6ln \xE2\x82\xAC"), 1, 2, ""),
              "K\xF6ln ?\r\n1.000000,2.000000\r\n");
}

TEST(SharingUploadFileTest, WritingMakesTheFolderAndReportsFailure)
{
    TempDir dir;
    // kSharingUploadPath is relative, so the file lands in the temporary folder only while that is
    // the working folder. Being declared after dir, cwd is destroyed before it.
    ScopedWorkingDir cwd(dir.Path());
    const std::string bytes = "id\r\n1.000000,2.000000\r\n";
    ASSERT_TRUE(WriteSharingUploadFile(kSharingUploadPath, bytes));
    EXPECT_EQ(TempDir::Read(dir.File("pelorix/PlanePosition.txt")), bytes);
    ASSERT_TRUE(WriteSharingUploadFile(kSharingUploadPath, "x"));
    EXPECT_EQ(TempDir::Read(dir.File("pelorix/PlanePosition.txt")), "x"); // truncated, not appended

    // A plain file in the folder's place makes the write fail whatever the user's rights are.
    dir.Write("blocked", "a file where a folder should be");
    LogCapture log;
    EXPECT_FALSE(WriteSharingUploadFile("blocked/PlanePosition.txt", bytes));
    EXPECT_TRUE(log.ContainsSubstring("Pelorix: Cannot")) << "no log line for the failed write";
}

TEST(FetchedSharingFilesTest, NamesExpireAfterTheirRetention)
{
    FetchedSharingFiles fetched;
    fetched.Add("a", kNow);
    fetched.Add("b", kNow + 10);
    fetched.Add("c", kNow + 11);
    fetched.Add("d", kNow + 500);
    fetched.DropExpired(kNow + 1800);
    EXPECT_EQ(fetched.Count(), 4u); // exactly 1800 s old stays
    // The ages are now 1812, 1802, 1801 and 1312 seconds, so only "d" is within the 1800.
    fetched.DropExpired(kNow + 1812);
    EXPECT_EQ(fetched.Count(), 1u); // three in a row, all in one pass
    EXPECT_FALSE(fetched.Contains("a"));
    EXPECT_FALSE(fetched.Contains("c"));
    EXPECT_TRUE(fetched.Contains("d"));
}
