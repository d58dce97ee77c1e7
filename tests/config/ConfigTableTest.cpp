// Tests driven by the settings tables: every stored key's default, round trip and log line, and the editor checks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{
// Version 1.1.4 equals the running version, so a load with these lines is no upgrade and leaves
// MarkerType and the column keys as stored. It ends in a newline so that another key can be
// appended directly.
const char* const kSameVersion = "FirstRun=0\nLastRunVersion=1.1.4\n";

// A whole number of a range, as the row writes an integer.
wxString FormatTextOf(double value)
{
    // The cast drops the fraction and the format prints no decimal point, so a limit of 10000.0
    // becomes "10000" and can be compared with a row's own text.
    return wxString::Format("%lld", static_cast<long long>(value));
}

// A value of the row other than its default that its own checks accept.
wxString OtherValue(const ConfigRow& row)
{
    // The choice goes by the row's current text, so it gives a value other than the default while
    // the row still holds its default.
    const wxString current = row.GetText();
    switch (row.Kind())
    {
    case ConfigKind::Bool:
    case ConfigKind::Flag: return current == "0" ? "1" : "0";
    case ConfigKind::Int:
        // The minimum is taken unless the row already stands on it, then the maximum. With a range
        // of 1 to 10000 and a current 60 the result is "1"; with 0 to 4 and a current 0 it is "4".
        // This relies on both limits being accepted values.
        if (row.HasRange())
            return current == FormatTextOf(row.Minimum()) ? FormatTextOf(row.Maximum()) : FormatTextOf(row.Minimum());
        // Without a range a negative number is accepted, and it also shows that the sign survives
        // storing.
        return "-7";
    case ConfigKind::Float:
    case ConfigKind::Double:
        // A whole number for the rows that keep the whole number a text starts with.
        if (row.Parse() == ConfigParse::LeadingInteger)
            return "37";
        // Quarters are exact in binary, so neither six decimals nor six significant digits change
        // them. A minimum of -90 allows "-12.25"; a minimum of 0 is above it, so that row gets
        // "12.25".
        return row.HasRange() && row.Minimum() > -12.25 ? "12.25" : "-12.25";
    case ConfigKind::Colour: return "#12AB9F";
    case ConfigKind::Text: break;
    }
    // Line break, quotes, backslash, semicolon, hash and dollar sign are characters that a
    // settings file could take for its own syntax. A text that holds them comes back whole only if
    // writing and reading escape them alike.
    return "a b $HOME\n\"c\" \\ ; #d";
}
} // namespace

// Setting a row to its own default must be accepted and must change nothing. A default outside its
// row's range, or one whose text form differs from what the row prints, fails here.
TEST(ConfigTableTest, KeysAreUniqueAndEveryDefaultPassesItsOwnChecks)
{
    ScopedGlobalConfig config;
    ConfigTable rows = config->Rows();
    std::set<std::string> keys;
    for (ConfigRow& row : rows)
    {
        SCOPED_TRACE(row.Key());
        // Keys are compared in lower case because Find ignores case: two keys that differ just in
        // case would name the same row. The second member of the insert result is false for a
        // duplicate.
        EXPECT_TRUE(keys.insert(wxString(row.Key()).Lower().ToStdString()).second) << "twice";
        const wxString before = row.GetText();
        EXPECT_EQ(row.SetText(wxString::FromUTF8(row.DefaultText())), ConfigCheck::Ok);
        // A fresh start holds every default.
        EXPECT_EQ(row.GetText(), before);
        // The pointer must be the address of this very row in the table, not merely of a row with
        // the same text.
        EXPECT_EQ(rows.Find(wxString(row.Key()).Upper()), &row);
    }
    EXPECT_EQ(rows.Find("NoSuchKey"), nullptr);
}

// Changes every row, saves, reloads and compares, then saves again to show that loading and saving
// settle on the same file.
TEST(ConfigTableTest, EveryRowSurvivesARestart)
{
    ScopedGlobalConfig config{std::string(kSameVersion)};
    // Key and text are copied out because the restart replaces the settings object that the rows
    // write to.
    std::vector<std::pair<std::string, wxString>> expected;
    for (ConfigRow& row : config->Rows())
    {
        SCOPED_TRACE(row.Key());
        const wxString before = row.GetText();
        ASSERT_EQ(row.SetText(OtherValue(row)), ConfigCheck::Ok) << OtherValue(row);
        // Without a real change the comparison after the restart would prove nothing, since a lost
        // key comes back as its default.
        EXPECT_NE(row.GetText(), before);
        // The expected text is read back from the row, not taken from OtherValue, because a row
        // prints its own form: "12.25" in CameraAltitude reads back as "12.250000".
        expected.emplace_back(row.Key(), row.GetText());
    }
    config->SaveAll();
    const std::string first = config.ConfigIniText();
    // The search text ends in a real line break. Written raw, it would cut the value in two and
    // the rest would be read as another line.
    EXPECT_EQ(first.find("a b $HOME\n"), std::string::npos) << "texts are escaped by the file format";

    config.Restart();
    // A new table is needed here, as rows taken before the restart belong to the settings object
    // that it replaced.
    ConfigTable rows = config->Rows();
    for (const auto& [key, text] : expected)
    {
        SCOPED_TRACE(key);
        ConfigRow* row = rows.Find(key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetText(), text);
    }
    // The loop above compares row text with row text; this compares the field itself with the
    // literal from OtherValue, so the sealed password must have been opened again on load.
    EXPECT_EQ(config->FTPScreenshotPassword, "a b $HOME\n\"c\" \\ ; #d");
    config->SaveAll();
    const std::string second = config.ConfigIniText();
    // Only the password is sealed afresh (a new nonce) by every save.
    auto withoutPassword = [](std::string text) {
        // Cuts from the key up to, but not including, its line break. The key must be present:
        // with find at npos, erase would throw std::out_of_range. The text is passed by value, so
        // the caller's string stays whole.
        size_t at = text.find("FTPScreenshotPassword=");
        return text.erase(at, text.find('\n', at) - at);
    };
    EXPECT_EQ(withoutPassword(second), withoutPassword(first));
}

// Loads one file per row with that single key added, so each log line can be put down to one key.
TEST(ConfigTableTest, EachKeyAloneLogsItsOwnLine)
{
    // Supplies the rows and their default texts while a separate settings object is loaded for
    // each key.
    ScopedGlobalConfig probe;
    for (const ConfigRow& row : probe->Rows())
    {
        SCOPED_TRACE(row.Key());
        std::vector<std::string> expected;
        // A row with an empty log line is expected to load silently, which leaves the expected
        // list empty.
        if (!row.LogLine().empty())
            expected.push_back(row.LogLine().ToStdString());
        // These rows log the stored text on a line of its own after their label, as in
        // "CameraLatitude Good" followed by "1.5".
        if (!row.LogLine().empty() && row.Parse() == ConfigParse::LeadingNumber)
            expected.push_back(row.DefaultText());

        // The capture must begin before the settings object is built, because the lines are
        // written while it loads.
        LogCapture log;
        std::string file = std::string(kSameVersion) + row.Key() + "=" + row.DefaultText() + "\n";
        // A text's default may be empty or hold raw line breaks, as the aircraft label template
        // does, and would not fit on one line of the file. A plain word takes its place.
        if (row.Kind() == ConfigKind::Text)
            file = std::string(kSameVersion) + row.Key() + "=plain\n";
        ScopedGlobalConfig config(file);
        EXPECT_EQ(SectionLines(log), expected);
    }
}

TEST(ConfigTableTest, EditorChecksRefuseJunkAndKeepThePreviousValue)
{
    // The editor is stricter than the load: "12abc" is refused here, while a load of GridHideZoom
    // takes 12 from it. A number too large for its type, such as 99999999999 or 1e39, counts as
    // NotAValue and not as OutOfRange.
    struct Case
    {
        const char* key;
        const char* text;
        ConfigCheck check;
        const char* after; // the row's text afterwards
    } cases[] = {
        {"HideTimeout", "45", ConfigCheck::Ok, "45"},
        {"HideTimeout", " 46 ", ConfigCheck::Ok, "46"},
        {"HideTimeout", "abc", ConfigCheck::NotAValue, "60"},
        {"HideTimeout", "12abc", ConfigCheck::NotAValue, "60"},
        {"HideTimeout", "0", ConfigCheck::OutOfRange, "60"},
        {"HideTimeout", "10001", ConfigCheck::OutOfRange, "60"},
        {"HideTimeout", "99999999999", ConfigCheck::NotAValue, "60"},
        {"RemovalTimeout", "29", ConfigCheck::OutOfRange, "120"},
        {"TrailTimeout", "10000", ConfigCheck::Ok, "10000"},
        {"RingTickInterval", "101", ConfigCheck::OutOfRange, "8"},
        {"MarkerType", "5", ConfigCheck::OutOfRange, "4"},
        {"AngleUnits", "4", ConfigCheck::OutOfRange, "1"},
        {"FTPScreenshotTimeRate", "0", ConfigCheck::OutOfRange, "5"},
        {"AlertsPlaySounds", "2", ConfigCheck::OutOfRange, "1"},
        {"AlertsPlaySounds", "0", ConfigCheck::Ok, "0"},
        {"View1Lat", "53.5118", ConfigCheck::Ok, "53.5118"},
        {"View1Lat", "nan", ConfigCheck::NotAValue, "0"},
        {"View1Lat", "inf", ConfigCheck::NotAValue, "0"},
        {"View1Lat", "1e400", ConfigCheck::NotAValue, "0"},
        {"View1Lat", "1e39", ConfigCheck::NotAValue, "0"}, // no 32-bit number
        {"View1Lat", "53,5", ConfigCheck::NotAValue, "0"},
        {"CameraAltitude", "abc", ConfigCheck::NotAValue, "30000.000000"},
        {"CameraAltitude", "1234.5", ConfigCheck::Ok, "1234.500000"},
        {"TextHideZoom", "30.5", ConfigCheck::NotAValue, "30"},
        {"TextHideZoom", "31", ConfigCheck::Ok, "31"},
        {"SharingReviecerLongitude", "-2.25", ConfigCheck::Ok, "-2.25"},
        {"ADSBTextColour", "#GGGGGG", ConfigCheck::NotAValue, "#FFFFFF"},
        {"ADSBTextColour", "rgb(1, 2, 3)", ConfigCheck::Ok, "#010203"},
        {"Trails", "yes", ConfigCheck::NotAValue, "1"},
        {"Trails", "0", ConfigCheck::Ok, "0"},
        {"AircraftLabelFormatString", "#c", ConfigCheck::Ok, "#c"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + "=" + c.text);
        // Fresh settings for every case make the text after a refusal the default, whatever
        // earlier cases have set.
        ScopedGlobalConfig config;
        ConfigTable rows = config->Rows();
        ConfigRow* row = rows.Find(c.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->SetText(c.text), c.check);
        // A refusal writes nothing, not even a readable start: "12abc" leaves 60. An accepted text
        // comes back in the row's own form, so " 46 " reads "46" and "rgb(1, 2, 3)" reads
        // "#010203".
        EXPECT_EQ(row->GetText(), c.after);
        // An explanation must exist for each refusal and be empty for Ok.
        EXPECT_EQ(row->Explain(c.check).empty(), c.check == ConfigCheck::Ok);
    }

    ScopedGlobalConfig config;
    ConfigTable rows = config->Rows();
    EXPECT_EQ(rows.Find("HideTimeout")->Explain(ConfigCheck::OutOfRange),
              "HideTimeout must be a whole number from 1 to 10000.");
    EXPECT_EQ(rows.Find("View1Lon")->Explain(ConfigCheck::NotAValue), "View1Lon must be a number.");
    EXPECT_TRUE(rows.Find("FTPScreenshotPassword")->IsSecret());
    EXPECT_FALSE(rows.Find("FTPScreenshotUsername")->IsSecret());
}

TEST(ConfigTableTest, JunkKeepsTheDefaultAndTheLogSaysWhatHappened)
{
    const std::string skipped = " is not readable, kept its default";
    // Three outcomes are covered: unreadable and out-of-range values keep the default and say so,
    // while the rest follow the lenient load rules. CameraAltitude turns "abc" into 0 but refuses
    // "nan", and FTPScreenshotTimeRate accepts a stored 0 that the editor refuses.
    struct Case
    {
        const char* key;
        const char* stored;
        const char* after; // the row's text after the load
        // The exact lines in order; an empty list demands that the key logs nothing.
        std::vector<std::string> lines;
    } cases[] = {
        {"CameraAltitude", "nan", "30000.000000", {"Config: CameraAltitude" + skipped}},
        {"CameraLatitude", "inf", "0.000000", {"Config: CameraLatitude" + skipped}},
        {"CameraHeading", "1e400", "0.000000", {"Config: CameraHeading" + skipped}},
        {"CameraLongitude", "-1e39", "0.000000", {"Config: CameraLongitude" + skipped}},
        {"CameraLatitude", "95", "0.000000", {"Config: CameraLatitude is out of range -90 to 90, kept its default"}},
        {"CameraPitch", "-91", "90.000000", {"Config: CameraPitch is out of range -90 to 90, kept its default"}},
        {"CameraAltitude",
         "-5",
         "30000.000000",
         {"Config: CameraAltitude is out of range 0 to 1e+06, kept its default"}},
        {"TextHideZoom", "nan", "30", {"Config: TextHideZoom" + skipped}},
        {"GridHideZoom", "inf", "0", {"Config: GridHideZoom" + skipped}},
        {"ZoomPercent", "1e400", "0", {"Config: ZoomPercent" + skipped}},
        {"TextHideZoom", "-5", "30", {"Config: TextHideZoom is out of range 0 to 100, kept its default"}},
        {"ZoomPercent", "150", "0", {"Config: ZoomPercent is out of range 0 to 100, kept its default"}},
        {"View2Lat", "nan", "0", {"Config: View2Lat" + skipped}},
        {"View3Alt", "1e39", "0", {"Config: View3Alt" + skipped}},
        {"View1Pitch", "90.5", "0", {"Config: View1Pitch is out of range -90 to 90, kept its default"}},
        {"AircraftListTextColour", "#GGGGGG", "#00FF00", {"Config: AircraftListTextColour" + skipped}},
        {"ADSBLevelColour", "", "#FFFFFF", {"Config: ADSBLevelColour" + skipped}},
        {"SharingEnabled", "2e9", "0", {"Config: SharingEnabled is out of range 0 to 1, kept its default"}},
        {"SharingEnabled", "-1", "0", {"Config: SharingEnabled is out of range 0 to 1, kept its default"}},
        {"SharingEnabled", "nan", "0", {"Config: SharingEnabled" + skipped}},
        {"SharingReviecerLatitude", "inf", "0", {"Config: SharingReviecerLatitude" + skipped}},
        {"SharingReviecerLongitude",
         "181",
         "0",
         {"Config: SharingReviecerLongitude is out of range -180 to 180, kept its default"}},
        // What the file format's own rules make of hand-edited texts stays as it was.
        {"CameraAltitude", "abc", "0.000000", {"CameraAltitude Good", "abc"}},
        {"CameraLatitude", "51.5N", "51.500000", {"CameraLatitude Good", "51.5N"}},
        {"GridHideZoom", "12abc", "12", {"GridHideZoom Good"}},
        {"SharingEnabled", "0.5", "1", {}},
        {"MarkerType", "2", "2", {}},
        {"FTPScreenshotTimeRate", "0", "0", {}},
        {"ReceiverMode", "1", "1", {}},
        {"HideTimeout", "5", "5", {"HideTimeout Good"}},
        // Numbers beyond what the setting means are junk too.
        {"MarkerType", "7", "4", {"Config: MarkerType is out of range 0 to 4, kept its default"}},
        {"ReceiverMode", "3", "0", {"Config: ReceiverMode is out of range 0 to 1, kept its default"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        LogCapture log;
        // The version lines matter for MarkerType: without them the upgrade rule would put back 4
        // and hide what the load made of the stored 2.
        ScopedGlobalConfig config(std::string(kSameVersion) + c.key + "=" + c.stored + "\n");
        EXPECT_EQ(SectionLines(log), c.lines);
        ConfigTable rows = config->Rows();
        EXPECT_EQ(rows.Find(c.key)->GetText().ToStdString(), c.after);
        // The next save writes back what the program holds.
        config->SaveAll();
        // The line breaks on both sides pin the whole line. Without the last one, an expected
        // HideTimeout=5 would also be found in HideTimeout=50.
        EXPECT_NE(config.ConfigIniText().find(std::string("\n") + c.key + "=" + c.after + "\n"), std::string::npos);
    }
}

TEST(ConfigTableTest, LocationsOffTheGlobeAreLeftOut)
{
    LogCapture log;
    // The second place sits exactly on the limits, -90 and 180, and shows that they are inclusive.
    ScopedGlobalConfig config(std::string(kSameVersion) + "[Ring/0]\nName=A\nLatitude=95\nLongitude=-181\n"
                                                          "[Ring/1]\nName=B\nLatitude=-90\nLongitude=180\n");
    ASSERT_EQ(config->m_locations.size(), 1u);
    // The surviving place moves up to index 0 although its group was /Ring/1, so an index in the
    // list is not the group number in the file.
    EXPECT_EQ(config->m_locations[0]->m_name, "B");
    EXPECT_DOUBLE_EQ(config->m_locations[0]->m_latitude, -90);
    EXPECT_DOUBLE_EQ(config->m_locations[0]->m_longitude, 180);
    EXPECT_TRUE(log.Contains("Config: /Ring/0/Latitude is out of range -90 to 90, kept its default"));
    EXPECT_TRUE(log.Contains("Config: /Ring/0/Longitude is out of range -180 to 180, kept its default"));
    EXPECT_TRUE(log.Contains("Config: /Ring/0 (A) has no place on the globe, left out"));
    config->SaveAll();
    const std::string text = config.ConfigIniText();
    // This searches the whole file, so it holds just as long as no other key or value contains
    // these digits. A new default with 95 in it would fail here.
    EXPECT_EQ(text.find("95"), std::string::npos) << text;
    EXPECT_EQ(text.find("181"), std::string::npos) << text;
}

TEST(ConfigTableTest, NumbersOfNumberedGroupsAreFinite)
{
    LogCapture log;
    // 1e39 fits a double but not a 32-bit float, so Range must be refused although the text is a
    // proper number.
    ScopedGlobalConfig config(std::string(kSameVersion) + "[Ring/0]\nName=A\nLatitude=1\nLongitude=2\n"
                                                          "[Ring/0/0]\nRange=1e39\nMinimumZoom=-inf\nMaximumZoom=nan\n"
                                                          "[Ring/1]\nName=B\nLatitude=nan\nLongitude=1e400\n"
                                                          "[Outlines/0]\nFilename=coast.out\nThickness=inf\n");
    // A place whose position is no number is left out rather than put at 0, 0.
    ASSERT_EQ(config->m_locations.size(), 1u);
    const Location& a = *config->m_locations[0];
    EXPECT_DOUBLE_EQ(a.m_latitude, 1);
    EXPECT_DOUBLE_EQ(a.m_longitude, 2);
    // Bad numbers in a ring leave the ring in place with defaults, unlike a bad position, which
    // drops the whole place.
    ASSERT_EQ(a.GetRingCount(), 1);
    EXPECT_FLOAT_EQ(a.GetRange(0), 0);
    EXPECT_FLOAT_EQ(a.GetMinimumZoom(0), 0);
    // The default upper zoom limit is 1000000, not 0 like the other two fields of the ring.
    EXPECT_FLOAT_EQ(a.GetMaximumZoom(0), 1000000);
    ASSERT_EQ(config->m_outlines.GetCount(), 1u);
    EXPECT_FLOAT_EQ(config->m_outlines[0].m_thickness, 1);
    for (const char* key : {"/Ring/1/Latitude", "/Ring/1/Longitude", "/Ring/0/0/Range", "/Ring/0/0/MinimumZoom",
                            "/Ring/0/0/MaximumZoom", "/Outlines/0/Thickness"})
        EXPECT_TRUE(log.Contains(std::string("Config: ") + key + " is not readable, kept its default")) << key;
    config->SaveAll();
    const std::string text = config.ConfigIniText();
    // Works while no key or stored text contains these letters in lower case.
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
}
