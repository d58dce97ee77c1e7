// The outline files: tokenising, loading with its drops and warnings, progress, bad files, and the arcs they compile to.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "config/OutlineEntryArray.h"
#include "globe/OutlineSet.h"
#include "globe/OutlineStrips.h"
#include "globe/SphereGeometry.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

// The outlines folder of a temporary working directory, with the configured entries.
class OutlineFiles
{
public:
    OutlineFiles() : m_cwd(m_dir.Path()) {}
    void Add(const std::string& name, const std::string& bytes)
    {
        m_dir.Write("outlines/" + name, bytes);
        Configure(name);
    }
    void Configure(const std::string& name)
    {
        OutlineEntry entry;
        entry.m_filename = wxString::FromUTF8(name);
        m_entries.Add(entry);
    }
    OutlineSet Load(const OutlineProgress& progress = {})
    {
        OutlineSet set;
        set.LoadOutlines(m_entries, progress);
        return set;
    }
    const TempDir& Dir() const { return m_dir; }

private:
    TempDir m_dir;
    ScopedWorkingDir m_cwd;
    OutlineEntryArray m_entries;
};

OutlineRecords Tokenise(const std::string& text)
{
    OutlineTokeniser tokeniser;
    tokeniser.Feed(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    return tokeniser.Finish();
}

// "M" for a marker, "lat,lon" for a point.
std::vector<std::string> Describe(const std::vector<OutlinePoint>& outline)
{
    std::vector<std::string> out;
    for (const OutlinePoint& p : outline)
        out.push_back(p.m_startsLine ? "M" : wxString::Format("%g,%g", p.m_latitude, p.m_longitude).ToStdString());
    return out;
}

std::vector<std::string> LoadOne(const std::string& text)
{
    OutlineFiles files;
    files.Add("one.out", text);
    const OutlineSet set = files.Load();
    EXPECT_EQ(set.m_outlines.size(), 1u);
    return set.m_outlines.empty() ? std::vector<std::string>{} : Describe(set.m_outlines[0]);
}

using Points = std::vector<std::string>;

} // namespace

TEST(OutlineReaderTest, RecordsFieldsCommentsAndGroups)
{
    struct Case
    {
        const char* text;
        Points points;
    } cases[] = {
        {"51.5+-0.1\n52+0.5", {"51.5,-0.1", "52,0.5"}},
        {"51.5+-0.1\r\n52+0.5\r\n", {"51.5,-0.1", "52,0.5"}}, // carriage returns are ignored
        {"-1\n10+10\n-1\n10+150\n", {"M", "10,10", "M", "10,150"}},
        {"-1.0\n1+1\n-1.00\n2+2\n", {"M", "1,1", "M", "2,2"}}, // any spelling of -1
        {"51.5 -0.1\n", {}},                                   // a space ends the record
        {"51.5+-0.1$ note\n", {"51.5,-0.1"}},                  // the comment's text is not read
        {"{51.5+-0.1}\n", {"0,0"}},                            // two empty fields
        {"51.5+-0.1$a+b\n", {}},                               // "+" in a comment adds a field
        {"51.5+-0.1$ a+b\n", {"51.5,-0.1", "0,0"}},            // ... but a space ends the comment's record
        {"1+2+3\n7\n\n", {}},                                  // three fields, one number, nothing
        {"N51.5+W0.1,\n", {"51.5,0.1"}},                       // letters and commas are ignored
        {"5-1+2..5\n", {"5,2"}},                               // the longest number at the start
        {"{note with spaces 1+2}\n3+4\n", {"0,0", "3,4"}},     // a group outlives spaces
        {"{unclosed group\n3+4\n", {"3,4"}},                   // ... but not a line feed
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LoadOne(c.text), c.points);
    }
    // Zero bytes are ignored.
    EXPECT_EQ(LoadOne(std::string("1+2\0\n3\0+4", 9)), (Points{"1,2", "3,4"}));
}

TEST(OutlineReaderTest, RecordsAreCountedWithTheEmptyOnes)
{
    const OutlineRecords records = Tokenise("1+2\n\n-1 x 3+4\n");
    EXPECT_EQ(records.count, 6u); // "1+2", "", "-1", "x", "3+4", and the one after the last line feed
    ASSERT_EQ(records.records.size(), 3u);
    EXPECT_EQ(records.records[1].index, 2u);
    EXPECT_TRUE(records.records[1].startsLine);
    EXPECT_EQ(records.records[2].index, 4u);
}

TEST(OutlineReaderTest, PointsOffTheMapAndLongJumpsAreDroppedWithTheirLogLines)
{
    {
        LogCapture log;
        EXPECT_EQ(LoadOne("100+500\n400+-400\n"), (Points{"400,-400"}));
        EXPECT_TRUE(log.Contains("Lat/Lon off of map. (100.000000, 500.000000)"));
    }
    {
        LogCapture log;
        // Without the second marker the point (10, 150) jumps 140 degrees: dropped.
        EXPECT_EQ(LoadOne("-1\n10+10\n10+150\n"), (Points{"M", "10,10"}));
        EXPECT_TRUE(
            log.Contains("---------- WARNING -------: Lat/long outline longer than 90 degrees. Dropping point."));
    }
    // After a dropped point the next is compared with the point kept before it.
    EXPECT_EQ(LoadOne("0+0\n0+100\n0+80\n"), (Points{"0,0", "0,80"}));
    EXPECT_EQ(LoadOne("0+0\n0+100\n0+95\n"), (Points{"0,0"}));
}

TEST(OutlineReaderTest, EachConfiguredFileIsOneOutlineAndAFileThatCannotBeOpenedIsLoggedAndEmpty)
{
    LogCapture log;
    OutlineFiles files;
    files.Add("a.out", "1+1\n2+2\n");
    files.Configure("missing.out");
    files.Configure("");
    files.Add("b.out", "-1\n3+3\n");
    const OutlineSet set = files.Load();
    ASSERT_EQ(set.m_outlines.size(), 4u);
    EXPECT_EQ(Describe(set.m_outlines[0]), (Points{"1,1", "2,2"}));
    EXPECT_TRUE(set.m_outlines[1].empty());
    EXPECT_TRUE(set.m_outlines[2].empty());
    EXPECT_EQ(Describe(set.m_outlines[3]), (Points{"M", "3,3"}));
    EXPECT_TRUE(log.Contains("Outlines: cannot open outlines/missing.out"));
    EXPECT_TRUE(log.Contains("Outlines: cannot open outlines/"));

    // Loading again replaces everything.
    OutlineSet again = files.Load();
    again.LoadOutlines(OutlineEntryArray());
    EXPECT_TRUE(again.m_outlines.empty());
}

TEST(OutlineReaderTest, BadFilesAreReadWithoutACrashOrAHang)
{
    std::string junk;
    for (uint32_t i = 0; i < 3000000; ++i)
        junk.push_back(static_cast<char>((i * 7919u + (i >> 5)) & 0xFFu));
    struct Case
    {
        const char* name;
        std::string bytes;
        size_t maxPoints; // points kept at most
        size_t minPoints; // ... and at least
    } cases[] = {
        {"empty", "", 0, 0},
        {"binary junk", junk, junk.size(), 0},
        {"unclosed group first", "{" + std::string(1000000, '7') + "+1\n1+2\n", 2, 2}, // (0, 0), (1, 2)
        {"closing brace only", "}}}\n1+2\n", 1, 1},
        {"huge line of digits", std::string(20000000, '5') + "\n1+2\n", 1, 1},
        {"huge line of plus signs", std::string(20000000, '+') + "\n1+2\n", 1, 1},
        {"huge number", "1" + std::string(400, '0') + "+1\n1+2\n", 1, 1},
        {"only spaces", std::string(5000000, ' '), 0, 0},
        {"a million markers",
         [] {
             std::string s;
             for (int i = 0; i < 1000000; ++i)
                 s += "-1\n";
             return s;
         }(),
         1000000, 1000000},
        {"many points off the map",
         [] {
             std::string s;
             for (int i = 0; i < 200000; ++i)
                 s += "999+999\n";
             return s + "1+2\n";
         }(),
         1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        OutlineFiles files;
        files.Add("bad.out", c.bytes);
        const OutlineSet set = files.Load([](int, const wxString&) {});
        ASSERT_EQ(set.m_outlines.size(), 1u);
        EXPECT_LE(set.m_outlines[0].size(), c.maxPoints);
        EXPECT_GE(set.m_outlines[0].size(), c.minPoints);
        for (const OutlinePoint& p : set.m_outlines[0])
        {
            EXPECT_LE(std::fabs(p.m_latitude), 400);
            EXPECT_LE(std::fabs(p.m_longitude), 400);
        }
        // Whatever the file, the log gets a bounded number of lines from it.
        EXPECT_LE(log.Lines().size(), static_cast<size_t>(OutlineSet::kMaxWarningsPerFile + 5));
        (void)BuildOutlineStrips(set, 6372);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    }
}

TEST(OutlineReaderTest, DroppedPointsBeyondTheWarningLimitAreCountedInOneLine)
{
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += "999+1\n";
    LogCapture log;
    OutlineFiles files;
    files.Add("far.out", text);
    files.Load();
    EXPECT_TRUE(log.Contains("Outlines: 50 more points of outlines/far.out dropped"));
}

TEST(OutlineReaderTest, AFieldTooLongToBeANumberDropsItsRecord)
{
    LogCapture log;
    std::string text(OutlineTokeniser::kMaxFieldChars + 1, '1');
    text.append("+1\n").append(OutlineTokeniser::kMaxFieldChars, '0').append("+1\n");
    EXPECT_EQ(LoadOne(text), (Points{"0,1"}));
    EXPECT_TRUE(log.Contains("Outlines: 1 records of outlines/one.out too long to be points, ignored"));
}

TEST(OutlineReaderTest, ProgressEveryTwoHundredRecordsAcrossTheFiles)
{
    std::string thousand; // 999 line ends: 1000 records
    for (int i = 0; i < 999; ++i)
        thousand += "1+1\n";
    OutlineFiles files;
    files.Add("first.out", thousand);
    files.Add("second.out", thousand);
    std::vector<int> values;
    std::vector<wxString> messages;
    files.Load([&](int value, const wxString& message) {
        values.push_back(value);
        messages.push_back(message);
    });
    EXPECT_EQ(values, (std::vector<int>{0, 9, 18, 27, 36, 45, 54, 63, 72, 81}));
    EXPECT_EQ(messages[1], "Your selected outline files are 9% initilised.");
}

TEST(OutlineReaderTest, NeighbouringPointsBecomeArcsAtTheRadius)
{
    OutlineFiles files;
    files.Add("two.out", "51.5+-0.1\n52+0.5\n");
    files.Add("apart.out", "-1\n10+10\n-1\n10+150\n");
    files.Add("long.out", "0+0\n0+10\n0+20\n-1\n5+5\n5+6\n");
    const OutlineSet set = files.Load();
    const std::vector<OutlineStrip> strips = BuildOutlineStrips(set, 6372);
    ASSERT_EQ(strips.size(), 3u);
    // A short segment (under 100 km... here about 75 km) is one straight piece.
    EXPECT_EQ(strips[0].outline, 0u);
    ASSERT_EQ(strips[0].vertices.size(), 2u);
    const GlobePoint a = GetSpherePoint(6372, 51.5, -0.1);
    EXPECT_NEAR(strips[0].vertices[0].x, a.x, 1e-6);
    EXPECT_NEAR(strips[0].vertices[0].z, a.z, 1e-6);
    // The file of single points gives nothing; the long one gives two strips.
    EXPECT_EQ(strips[1].outline, 2u);
    EXPECT_EQ(strips[2].outline, 2u);
    // 20 degrees of the equator, about 2224 km, a vertex about every 100 km.
    EXPECT_GT(strips[1].vertices.size(), 22u);
    for (const GlobePoint& v : strips[1].vertices)
    {
        EXPECT_NEAR(v.Length(), 6372, 1e-6);
        EXPECT_NEAR(v.z, 0, 1e-6);
    }
    const GlobePoint end = GetSpherePoint(6372, 0, 20);
    EXPECT_NEAR(strips[1].vertices.back().x, end.x, 1e-6);
}

TEST(OutlineReaderTest, OutlinesLieOnTheSurfaceBelowOneHundredKilometresAndOneKilometreAboveHigher)
{
    EXPECT_EQ(OutlineLevel(150), 1);
    EXPECT_EQ(OutlineLevel(100.5), 1);
    EXPECT_EQ(OutlineLevel(100), 0);
    EXPECT_EQ(OutlineLevel(50), 0);
}
