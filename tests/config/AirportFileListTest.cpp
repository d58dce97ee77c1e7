// Tests of the airport file list and the ".airports" tokeniser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ConfigFixture.h"

namespace
{
// Writes airport files into a temporary configuration folder, loads them through the configured
// list and compares the airports that come out. Most tests go through LoadOne, which turns the
// bytes of one file into plain values, and ExpectAirports, which compares those in file order. The
// remaining tests work on the list itself: entries that give nothing, the order of many files, and
// the numbering of the saved groups.
struct Expected
{
    double latitude;
    double longitude;
    std::string name;
};

// Loads one airport file through the configured list and returns what it gave.
std::vector<Expected> LoadOne(const std::string& bytes)
{
    ScopedGlobalConfig config;
    config.Dir().Write("airports/test.airports", bytes);
    config->m_files.push_back(new wxString("test.airports"));
    config->SaveAirportConfig();
    config->LoadAirportFiles();
    std::vector<Expected> out;
    // The values are copied out because the configuration ends with this function, while the
    // caller goes on to use the result.
    for (const AirportRecord* a : config->m_airports)
    {
        EXPECT_DOUBLE_EQ(a->m_altitude, 0);
        out.push_back({a->m_latitude, a->m_longitude, a->m_name.ToStdString(wxConvUTF8)});
    }
    return out;
}

void ExpectAirports(const std::vector<Expected>& got, const std::vector<Expected>& expected)
{
    // A wrong count leaves this function at once, so the loop cannot index past the shorter list;
    // the caller still goes on to its next case.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(got[i].latitude, expected[i].latitude);
        EXPECT_DOUBLE_EQ(got[i].longitude, expected[i].longitude);
        EXPECT_EQ(got[i].name, expected[i].name);
    }
}
} // namespace

TEST(AirportFileListTest, FormatCases)
{
    // A line gives an airport when it has exactly two colons, and colons count even in a comment
    // or a brace. So "1:2:A $ see: here" has three and is dropped, while "::" gives 0, 0 with no
    // name. An open brace hides text across line ends: after "{3:4:B", the line "5:6:C" still
    // gives an airport, but at 0, 0 and unnamed.
    struct Case
    {
        const char* label;
        std::string bytes;
        std::vector<Expected> airports;
    } cases[] = {
        {"empty file", "", {}},
        {"last line without line end",
         "51.47:-0.46:Heathrow\n53.35:-2.27:Manchester",
         {{51.47, -0.46, "Heathrow"}, {53.35, -2.27, "Manchester"}}},
        {"CR LF",
         "51.47:-0.46:Heathrow\r\n53.35:-2.27:Manchester\r\n",
         {{51.47, -0.46, "Heathrow"}, {53.35, -2.27, "Manchester"}}},
        {"spaces dropped", " 51.5 : -0.1 : London City \n", {{51.5, -0.1, "LondonCity"}}},
        {"comment after the name", "1:2:A $ a comment\n", {{1, 2, "A"}}},
        {"colon inside a comment", "1:2:A $ see: here\n3:4:B\n", {{3, 4, "B"}}},
        {"comment line", "$ header: not an airport\n1:2:A\n", {{1, 2, "A"}}},
        {"too few and too many fields", "1:2\n1:2:3:4\n\n5:6:C\n", {{5, 6, "C"}}},
        {"leading numbers", "51.5N:abc:X\n", {{51.5, 0, "X"}}},
        {"unclosed brace", "1:2:A\n{3:4:B\n5:6:C\n7:8\n", {{1, 2, "A"}, {0, 0, ""}, {0, 0, ""}}},
        {"closed brace", "1:2:{hidden}Shown\n", {{1, 2, "Shown"}}},
        {"tabs kept", "1:2:A\tB\n", {{1, 2, "A\tB"}}},
        {"zero bytes ignored", std::string("1:2:A\0B\n", 8), {{1, 2, "AB"}}},
        {"broken lines among good", "garbage\n::\n1:2:Good\n:::::\n", {{0, 0, ""}, {1, 2, "Good"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        ExpectAirports(LoadOne(c.bytes), c.airports);
    }
}

TEST(AirportFileListTest, RecordAcrossABlockBoundaryIsReadWhole)
{
    // The first record fills the first block up to a few bytes before its end, so
    // the second record starts in block one and ends in block two, with its comment
    // switch and a brace open across the boundary for some of the shifts.
    for (size_t shift : {0, 1, 2, 5, 9, 16, 17, 18, 22, 25, 28, 30, 31, 40})
    {
        SCOPED_TRACE(shift);
        std::string first = "1:2:";
        // With its line end the first record is 1020 - shift bytes long, so the second starts
        // shift + 4 bytes before the boundary at 1024. Shift 0 splits it right after "44.5", shift
        // 16 inside "{hidden}", and shift 31 inside the comment; shift 40 puts the boundary just
        // after the brace of the third record.
        first.append(1024 - first.size() - 1 - shift - 4, 'N');
        first.push_back('\n');
        std::string bytes = first + "44.5:-3.25:Across{hidden}Name $ a note\n7:8:{open\n9:10:After";
        auto got = LoadOne(bytes);
        // The brace left open hides "After" but not the colons: a last airport at 0, 0.
        ASSERT_EQ(got.size(), 4u);
        EXPECT_DOUBLE_EQ(got[2].latitude, 7);
        EXPECT_EQ(got[2].name, "");
        EXPECT_DOUBLE_EQ(got[3].latitude, 0);
        EXPECT_EQ(got[3].name, "");
        EXPECT_EQ(got[1].name, "AcrossName");
        EXPECT_DOUBLE_EQ(got[1].latitude, 44.5);
        EXPECT_DOUBLE_EQ(got[1].longitude, -3.25);
        ASSERT_EQ(got[0].name.size(), 1024 - 4 - 1 - shift - 4);
    }
}

TEST(AirportFileListTest, BadInputLoadsTheGoodRecords)
{
    // The middle line has the two colons of an airport, but its fields are far too long; it must
    // vanish whole and leave its neighbours as they are.
    std::string huge = "1:2:Before\n" + std::string(300000, 'x') + ":1:" + std::string(200000, 'y') + "\n3:4:After\n";
    ExpectAirports(LoadOne(huge), {{1, 2, "Before"}, {3, 4, "After"}});

    std::string binary;
    for (int i = 0; i < 5000; ++i)
        binary.push_back(static_cast<char>((i * 197 + 11) & 0xFF));
    // The leading line end closes whatever line or comment the noise left open, so that "5:6:Tail"
    // stands on a line of its own. How many airports the noise gives is not fixed, so only the
    // last one is checked.
    binary += "\n5:6:Tail\n";
    auto got = LoadOne(binary);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().name, "Tail");

    // Latin-1 bytes that are not UTF-8 still give a name.
    auto latin = LoadOne("1:2:Z\xfcrich\n");
    ASSERT_EQ(latin.size(), 1u);
    // The single byte FC is read as the character U+00FC, which is C3 BC when written as UTF-8.
    EXPECT_EQ(latin[0].name, "Z\xc3\xbcrich");
}

TEST(AirportFileListTest, MissingFilesAndFolderGiveNoAirports)
{
    ScopedGlobalConfig config(std::string("[Airports/0]\nFilename=\n[Airports/1]\nFilename=missing.airports\n"
                                          "[Airports/2]\n"));
    // An empty name, a missing file and a group without the key each keep their place in the list,
    // though none gives an airport.
    EXPECT_EQ(config->m_files.size(), 3u);
    EXPECT_TRUE(config->m_airports.empty());

    config.Dir().Write("airports/ok.airports", "1:2:A\n");
    *config->m_files[1] = "ok.airports";
    config->SaveAirportConfig();
    config->LoadAirportFiles();
    ASSERT_EQ(config->m_airports.size(), 1u);
    EXPECT_EQ(config->m_airports[0]->m_name, "A");
}

TEST(AirportFileListTest, TwelveFilesKeepTheirOrderAndSavingRenumbers)
{
    ScopedGlobalConfig config;
    // Twelve goes past ten on purpose: sorted as text, groups 10 and 11 would come before 2.
    for (int i = 0; i < 12; ++i)
    {
        wxString name = wxString::Format("f%d.airports", i);
        config.Dir().Write("airports/" + name.ToStdString(), wxString::Format("%d:0:A%d\n", i, i).ToStdString());
        config->m_files.push_back(new wxString(name));
    }
    config->SaveAll();
    config.Restart();
    ASSERT_EQ(config->m_files.size(), 12u);
    ASSERT_EQ(config->m_airports.size(), 12u);
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(*config->m_files[i], wxString::Format("f%d.airports", i));
        EXPECT_EQ(config->m_airports[i]->m_name, wxString::Format("A%d", i));
    }

    // Fewer files than before leave no earlier group behind.
    RemoveStringPointerAt(config->m_files, 0);
    // Only 11 entries are left, so index 99 is out of range and the call must change nothing. The
    // loop below then drops entries from the end until f1 and f2 remain.
    RemoveStringPointerAt(config->m_files, 99);
    while (config->m_files.size() > 2)
        RemoveStringPointerAt(config->m_files, config->m_files.size() - 1);
    config->SaveAirportConfig();
    std::string text = config.ConfigIniText();
    EXPECT_NE(text.find("[Airports/0]\nFilename=f1.airports\n"), std::string::npos);
    EXPECT_NE(text.find("[Airports/1]\nFilename=f2.airports\n"), std::string::npos);
    EXPECT_EQ(text.find("[Airports/2]"), std::string::npos);
}
