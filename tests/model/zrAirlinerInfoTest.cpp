// Tests of the airline lookup by callsign prefix.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "FakePictureLoader.h"
#include "model/zrAirlinerInfo.h"
#include "support/ConfigFixture.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

// Checks how zrAirlinerInfo picks an airline for a callsign, what it does with odd CSV lines, and
// when logos are loaded and freed. Load writes a CSV into a temporary folder and builds the object
// from the relative path "airliners/", which resolves there because the fixture has switched the
// working directory. Lookups then go through FindAirliner for an index, with -1 for no match, or
// GetAirliner for the entry. A random comparison against a plain scan backs up the hand-picked
// cases.
class AirlinerInfoTest : public ::testing::Test
{
protected:
    std::unique_ptr<zrAirlinerInfo> Load(const std::string& csv)
    {
        m_dir.Write("airliners/Airliners.csv", csv);
        return std::make_unique<zrAirlinerInfo>("airliners/");
    }
    static wxString NameFor(const zrAirlinerInfo& info, const char* callsign)
    {
        return info.GetAirliner(callsign).m_name;
    }

    // Must stay above m_cwd, whose initializer reads m_dir.Path(); members are built in
    // declaration order and destroyed in reverse.
    TempDir m_dir;
    ScopedWorkingDir m_cwd{m_dir.Path()};
    FakePictureLoader m_pictures;
};

TEST_F(AirlinerInfoTest, TheLongestCodeShorterThanTheCallsignWins)
{
    auto info = Load("AB,Alpha,x,y\r\nABC,Bravo,x,y\r\n");
    // Both codes begin ABC123 and the longer one wins. For ABC the code ABC is not shorter than
    // the callsign, so AB is used; for AB nothing is left and the name is empty.
    struct Case
    {
        const char* callsign;
        const char* name;
    } cases[] = {
        {"ABC123", "Bravo"},
        {"ABD45", "Alpha"},
        {"ABC", "Alpha"},
        {"AB", ""},
        {"abc123", ""},
        {"", ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "Bravo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameFor(*info, c.callsign), c.name) << c.callsign;
    EXPECT_EQ(info->FindAirliner("XYZ1"), -1);
    EXPECT_TRUE(info->GetAirliner("ABC123").m_code.empty());
}

TEST_F(AirlinerInfoTest, ACodeEqualToTheCallsignDoesNotMatch)
{
    auto info = Load("ABC,Bravo\n");
    EXPECT_EQ(info->FindAirliner("ABC"), -1);
    AirlinerEntry none = info->GetAirliner("ABC");
    EXPECT_TRUE(none.m_name.empty());
    EXPECT_EQ(none.m_logo, nullptr);
}

TEST_F(AirlinerInfoTest, CodesLongerThanNineNeverMatch)
{
    // The twelve-character callsign begins with both codes, so without the nine-character limit
    // the longer one, Ten, would win.
    auto info = Load("ABCDEFGHI,Nine\nABCDEFGHIJ,Ten\n");
    EXPECT_EQ(NameFor(*info, "ABCDEFGHIJKL"), "Nine");
}

TEST_F(AirlinerInfoTest, AnEmptyLineMatchesWhatNothingElseMatches)
{
    // The literal is split after the byte order mark because a hex escape takes in every hex digit
    // that follows, and A and B are hex digits.
    auto info = Load("\xEF\xBB\xBF"
                     "AB,Alpha\r\n\r\nXY");
    ASSERT_EQ(info->GetEntryCount(), 3u);
    EXPECT_EQ(NameFor(*info, "AB1"), "Alpha");
    int index = info->FindAirliner("ZZZ");
    ASSERT_GE(index, 0);
    EXPECT_TRUE(info->GetEntry(static_cast<size_t>(index)).m_code.empty());
    // An empty code also matches an empty callsign, an exception to the rule that a code must be
    // shorter.
    EXPECT_EQ(info->FindAirliner(""), index);
    EXPECT_TRUE(NameFor(*info, "ZZZ").empty());
}

TEST_F(AirlinerInfoTest, LogosLoadByCodeInsideTheFolderOnly)
{
    m_dir.Write("airliners/AB.bmp", "BM");
    m_dir.Write("airliners/BAD.bmp", "PNG?");
    // This file exists where the code "../evil" would lead, so a null logo for that entry cannot
    // come from a missing picture.
    m_dir.Write("evil.bmp", "BM");
    auto info = Load("AB,Alpha\nBAD,Broken\nCD,Nologo\n../evil,Escape\n");
    EXPECT_EQ(FakePictureLoader::PathOf(info->GetAirliner("AB1").m_logo), "airliners/AB.bmp");
    EXPECT_EQ(info->GetAirliner("BAD1").m_logo, nullptr);
    EXPECT_EQ(info->GetAirliner("CD1").m_name, "Nologo");
    EXPECT_EQ(info->GetAirliner("CD1").m_logo, nullptr);
    EXPECT_EQ(info->GetAirliner("../evil1").m_logo, nullptr);
    for (const wxString& path : m_pictures.m_requested)
        EXPECT_EQ(path.Find(".."), wxNOT_FOUND) << path;
    EXPECT_EQ(m_pictures.m_alive, 1);
    info.reset();
    EXPECT_EQ(m_pictures.m_alive, 0);
}

TEST_F(AirlinerInfoTest, NoFileMeansNoAirlines)
{
    LogCapture log;
    {
        // The inner scope ends the object's life before the log is compared, so the closing line
        // is included.
        zrAirlinerInfo info("airliners/");
        EXPECT_EQ(info.GetEntryCount(), 0u);
        EXPECT_EQ(info.FindAirliner("ABC123"), -1);
    }
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Loading Airliners Info", "End Of zrAirlinerInfo"}));
}

// The keyed search finds what a scan in the sorted order finds: the first entry whose
// code begins the callsign, is shorter than it and has at most nine characters.
TEST_F(AirlinerInfoTest, TheKeyedSearchFindsWhatAScanFinds)
{
    std::mt19937 random(1234);
    auto text = [&random](size_t length) {
        std::string t;
        for (size_t i = 0; i < length; ++i)
            t.push_back("ABC1"[random() % 4]);
        return t;
    };
    std::string csv;
    for (int i = 0; i < 400; ++i)
        csv += text(random() % 12) + ",N" + std::to_string(i) + "\n"; // duplicates and empty codes included
    auto info = Load(csv);
    for (int i = 0; i < 3000; ++i)
    {
        const wxString callsign = text(random() % 14);
        int scanned = -1;
        for (size_t e = 0; e < info->GetEntryCount() && scanned < 0; ++e)
        {
            const wxString& code = info->GetEntry(e).m_code;
            // An empty code is accepted before the length checks, so it matches whatever callsign
            // gets this far.
            if (code.empty() || (code.length() < callsign.length() && code.length() <= 9 && callsign.StartsWith(code)))
                scanned = static_cast<int>(e);
        }
        ASSERT_EQ(info->FindAirliner(callsign), scanned) << callsign;
    }
}

// Lines with no usable code or no name are counted and reported once with the file's
// name; they stay entries as the file has them. Both lists share one reading.
TEST_F(AirlinerInfoTest, BadLinesAreReportedAndTheFileIsReadOnce)
{
    ScopedGlobalConfig config;
    LogCapture log;
    config.Dir().Write("airliners/Airliners.csv", "ABC,Alpha\nNONAME\n\nTOOLONGCODE,Long\nA\tB,Tab\n,Nameless\n");
    zrAirlinerInfo first("airliners/");
    zrAirlinerInfo second("airliners/");
    EXPECT_EQ(first.GetEntryCount(), 6u);
    // Equal addresses show that both objects refer to the same entries, not to equal copies.
    EXPECT_EQ(&first.GetEntry(0), &second.GetEntry(0));
    EXPECT_EQ(first.GetAirliner("ABC12").m_name, "Alpha");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Loading Airliners Info",
                                                     "Reference data: airliners/Airliners.csv: 4 of 6 rows could "
                                                     "not be read",
                                                     "Loading Airliners Info"}));
    EXPECT_EQ(config->m_referenceDataProblems.size(), 1u);
}

} // namespace
