// Aircraft labels without a display: the template codes, the line layout, which aircraft get a label where and in which colour, and the distance text.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "config/GlobalConfig.h"
#include "globe/AircraftLabelRules.h"
#include "globe/AircraftLabelTemplate.h"
#include "globe/AircraftPlan.h"
#include "globe/AircraftValues.h"
#include "globe/GlobeAircraftSettings.h"
#include "globe/LabelLines.h"
#include "globe/LabelVisibility.h"
#include "globe/SphereGeometry.h"
#include "support/ConfigFixture.h"
#include "support/TestAircraft.h"

namespace
{

constexpr double kRadius = 6371.0;
constexpr int64_t kNow = 1700000000;

// Named in an order of its own, so values are found through the manager, not by id.
const wxString kShuffledOrder = "Callsign:-1,Altitude:-1,Hex:-1,Track:-1,GroundSpeed:-1,Registration:-1";

struct LabelledAircraft
{
    LabelledAircraft() : columns(nullptr), aircraft(record, columns)
    {
        aircraft.Hex(0x4CA3F1)
            .Text(colRegistration, "G-ABCD")
            .Text(colCallsign, "BAW12")
            .Int(colGroundSpeed, 451)
            .Int(colAltitude, 35000)
            .Position(52.0, 0.0)
            .Time(colLastUpdated, kNow);
    }
    wxString Format(const wxString& labelTemplate) const { return FormatAircraftLabel(labelTemplate, record, columns); }

    AircraftRecord record;
    zrAircraftListIDManager columns;
    TestAircraft aircraft;
};

} // namespace

TEST(AircraftLabelTemplateTest, CodesModifiersAndPlainText)
{
    LabelledAircraft a;
    a.aircraft.Double(colTrack, 93.5)
        .Text(colICAO, "A320")
        .Text(colManufacturer, "Airbus")
        .Text(colOperatorName, "Speedbird")
        .Text(colCountry, "Ireland")
        .Int(colSquawk, 7421)
        .Text(colFirstSeen, "10:00:00")
        .Text(colLastSeen, "10:05:00");
    const wxString degree(wxUniChar(0xB0));
    struct Case
    {
        const char* labelTemplate;
        wxString expected;
    };
    const Case cases[] = {
        {"#I #!c\n#g\n#a", "G-ABCD (BAW12)\n451kts\n35000ft"},
        {"#^a", "35000"},
        {"#!^g", "(451)"},
        {"#!^a|#^!a|#!!^^a", "(35000)|(35000)|(35000)"},
        {"#h #r #c #i #T #l #L", "4CA3F1 G-ABCD BAW12 BAW12 A320 52.000000 0.000000"},
        {"#m/#o/#C/#q/#s/#S", "Airbus/Speedbird/Ireland/7421/10:00:00/10:05:00"},
        {"#t", "93.500000" + degree},
        {"no codes at all\n", "no codes at all\n"},
        {"#H #x #1", "H x 1"}, // not codes: the letter stays, the '#' goes
        {"end#", "end"},       // a '#' at the very end disappears
        {"##c", "BAW12"},      // the second '#' starts the code
        {"#!", ""},
        {"#!\n#a", "\n35000ft"}, // modifiers before a line break leave it
    };
    for (const Case& c : cases)
        EXPECT_EQ(a.Format(c.labelTemplate), c.expected) << c.labelTemplate;
}

TEST(AircraftLabelTemplateTest, EmptyValuesInsertNothingButTheTextAroundStays)
{
    LabelledAircraft a;
    a.aircraft.Text(colRegistration, "").Text(colGroundSpeed, "");
    EXPECT_EQ(a.Format("#I #!c\n#g\n#a"), "4CA3F1 (BAW12)\n\n35000ft");
    a.aircraft.Text(colRegistration, "G-ABCD").Text(colCallsign, "");
    EXPECT_EQ(a.Format("#I #!c\n#!g"), "G-ABCD \n");
    EXPECT_EQ(a.Format("#i"), "4CA3F1");
}

TEST(AircraftLabelTemplateTest, ValuesAreFoundThroughTheListsColumnManager)
{
    wxString order = kShuffledOrder;
    zrAircraftListIDManager columns(&order);
    ASSERT_EQ(columns.GetColumnPosition(colCallsign), 0);
    AircraftRecord record;
    TestAircraft(record, columns).Hex(0xABC123).Text(colCallsign, "EIN154").Int(colAltitude, 1200);
    EXPECT_EQ(FormatAircraftLabel("#i #a #r", record, columns), "EIN154 1200ft ");
    // A record without the columns (a short network row) gives empty values.
    AircraftRecord shortRecord;
    shortRecord.Add(zrAircraftAttribute(), 3);
    EXPECT_EQ(FormatAircraftLabel("#I|#a|#t", shortRecord, columns), "||");
}

TEST(AircraftLabelTemplateTest, ACodeInsideAValueIsTextSoEveryExpansionEnds)
{
    LabelledAircraft a;
    struct Case
    {
        const char* registration;
        const char* labelTemplate;
        const char* expected;
    };
    const Case cases[] = {
        {"#r", "#r", "#r"}, // would expand itself for ever
        {"#I", "#I #I", "#I #I"},
        {"X#c", "#r", "X#c"},
        {"A#", "#r#c", "A#BAW12"}, // the template's own code after it still counts
        {"#!^", "#r#a", "#!^35000ft"},
        {"##", "[#r]", "[##]"},
    };
    for (const Case& c : cases)
    {
        a.aircraft.Text(colRegistration, c.registration);
        EXPECT_EQ(a.Format(c.labelTemplate), c.expected) << c.registration << " in " << c.labelTemplate;
    }
}

TEST(LabelLinesTest, LinesBottomUpAndTheirHeight)
{
    struct Case
    {
        const char* text;
        std::vector<wxString> bottomUp;
    };
    const Case cases[] = {
        {"G-ABCD (BAW12)\n451kts\n35000ft", {"35000ft", "451kts", "G-ABCD (BAW12)"}},
        {"A\n", {"", "A"}},         // an empty line at the anchor, the text one line higher
        {"\n60.04NM", {"60.04NM"}}, // the leading break makes no line
        {"A\n\nB", {"B", "", "A"}},
        {"one", {"one"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelLinesBottomUp(c.text), c.bottomUp) << c.text;
    EXPECT_EQ(LabelLineHeight(13.97f), 9);
    EXPECT_EQ(LabelLineHeight(14.0f), 10);
}

namespace
{

GlobeAircraftSettings LabelSettings()
{
    GlobeAircraftSettings s;
    s.adsbTextColour = ConfigColour(255, 255, 0);
    s.oldTextColour = ConfigColour(128, 128, 128);
    s.selectedTextColour = ConfigColour(255, 0, 0);
    s.ringTextColour = ConfigColour(0, 255, 255);
    s.labelsOn = true;
    s.trails3d = true;
    s.hideTimeout = 60;
    s.labelTemplate = "#I";
    return s;
}

double RadiusOf(const GlobePoint& p)
{
    return p.Length();
}

} // namespace

TEST(AircraftLabelRulesTest, WhoGetsALabelAndInWhichColour)
{
    LabelledAircraft a;
    GlobeAircraftSettings s = LabelSettings();
    const double height = 20000 - kRadius;
    auto labels = [&](bool toggle) {
        return MakeAircraftLabels(a.record, a.columns, s, toggle, kRadius, height, kNow);
    };

    ASSERT_TRUE(labels(true).label);
    EXPECT_EQ(labels(true).label->text, "G-ABCD");
    EXPECT_EQ(labels(true).label->colour, s.adsbTextColour);
    EXPECT_FALSE(labels(false).label);

    // Exactly the hide time-out back is not old; a second more is.
    a.aircraft.Time(colLastUpdated, kNow - 60);
    EXPECT_EQ(labels(true).label->colour, s.adsbTextColour);
    a.aircraft.Time(colLastUpdated, kNow - 61);
    EXPECT_EQ(labels(true).label->colour, s.oldTextColour);
    // A shared aircraft never is.
    a.aircraft.Int(colAircraftSource, 1);
    EXPECT_EQ(labels(true).label->colour, s.adsbTextColour);

    // The selected aircraft has its label with the list's toggle off, in its own colour.
    s.selectedHex = "4CA3F1";
    ASSERT_TRUE(labels(false).label);
    EXPECT_EQ(labels(false).label->colour, s.selectedTextColour);
    EXPECT_FALSE(labels(false).distance); // no location selected

    // At 0, 0 there is no label, selected or not, and no distance.
    s.selectedLocation = LatLon{51, 0, 0};
    a.aircraft.Position(0, 0);
    EXPECT_FALSE(labels(true).label);
    EXPECT_FALSE(labels(true).distance);
    a.aircraft.Position(0, 12);
    EXPECT_TRUE(labels(true).label);
}

// The label reads the Hex cell without copying its text; whichever way the cell holds
// its display text, the label is selected exactly when the aircraft layer's look is.
TEST(AircraftLabelRulesTest, SelectedAsTheAircraftLooksWhateverTheHexCellHolds)
{
    struct HexCell
    {
        const char* what;
        std::function<void(zrAircraftAttribute&)> make;
    };
    const HexCell cells[] = {
        {"a number with its hex text made", [](zrAircraftAttribute& c) {
             c.SetLong(0x4CA3F1);
             c.SetShowHex(true);
             c.UpdateCachedText();
         }},
        {"a number shown as hex, no text made", [](zrAircraftAttribute& c) {
             c.SetLong(0x4CA3F1);
             c.SetShowHex(true);
         }},
        {"a hex text put in by hand", [](zrAircraftAttribute& c) {
             c.SetLong(1);
             c.SetShowHex(true);
             c.UpdateCachedText();
             c.m_cachedText = "4CA3F1";
         }},
        {"a hex text made for a number not shown as hex", [](zrAircraftAttribute& c) {
             c.SetLong(0x4CA3F1);
             c.UpdateCachedText();
         }},
        {"a text", [](zrAircraftAttribute& c) { c.SetString("4CA3F1"); }},
        {"another text", [](zrAircraftAttribute& c) { c.SetString("4ca3f1"); }},
        {"an empty cell", [](zrAircraftAttribute& c) { c = zrAircraftAttribute(); }},
    };
    GlobeAircraftSettings s = LabelSettings();
    for (const HexCell& cell : cells)
        for (const char* selected : {"4CA3F1", "", "000001"})
        {
            LabelledAircraft a;
            a.aircraft.Cell(colHex) = zrAircraftAttribute();
            cell.make(a.aircraft.Cell(colHex));
            s.selectedHex = selected;
            const bool looksSelected = LookOf(ReadAircraftValues(a.record, a.columns), s, kNow).selected;
            const AircraftLabels made = MakeAircraftLabels(a.record, a.columns, s, false, kRadius, 1000, kNow);
            EXPECT_EQ(made.label.has_value(), looksSelected) << cell.what << " with " << selected;
            if (made.label)
            {
                EXPECT_EQ(made.label->colour, s.selectedTextColour) << cell.what;
            }
        }
    // With no Hex cell at all (a record shorter than the Hex column's position), as the
    // aircraft layer reads it: an empty text.
    wxString order = "Latitude:-1,Longitude:-1";
    zrAircraftListIDManager noHex(&order);
    ASSERT_EQ(noHex.GetColumnPosition(colLatitude), 0);
    ASSERT_EQ(noHex.GetColumnPosition(colLongitude), 1);
    AircraftRecord record;
    record.Add(zrAircraftAttribute(), 2);
    record[0].SetDouble(52.0);
    record[1].SetDouble(0.5);
    ASSERT_EQ(record.Cell(noHex.GetColumnPosition(colHex)), nullptr);
    for (const char* selected : {"4CA3F1", ""})
    {
        s.selectedHex = selected;
        EXPECT_EQ(MakeAircraftLabels(record, noHex, s, false, kRadius, 1000, kNow).label.has_value(),
                  LookOf(ReadAircraftValues(record, noHex), s, kNow).selected)
            << selected;
    }
}

TEST(AircraftLabelRulesTest, AnchorAtAltitudeWithTheLiftOrAtTheFloatHeight)
{
    LabelledAircraft a;
    GlobeAircraftSettings s = LabelSettings();
    const double altitudeKm = 35000 / 3280.8399;
    struct Case
    {
        bool trails3d;
        double height;
        double radius;
    };
    const Case cases[] = {
        {true, 13629, kRadius + altitudeKm + 136.29}, // low under a high camera: lifted by height / 100
        {true, 500, kRadius + altitudeKm},            // higher than height / 100: no lift
        {false, 13629, kRadius + 13.629},             // no altitudes: the markers' float height
    };
    for (const Case& c : cases)
    {
        s.trails3d = c.trails3d;
        const AircraftLabels made = MakeAircraftLabels(a.record, a.columns, s, true, kRadius, c.height, kNow);
        ASSERT_TRUE(made.label);
        EXPECT_NEAR(RadiusOf(made.label->anchor), c.radius, 1e-6) << c.height;
        const LatLon at = GetSphereLatLon(RadiusOf(made.label->anchor), made.label->anchor);
        EXPECT_NEAR(at.latitude, 52.0, 1e-9);
        EXPECT_NEAR(at.longitude, 0.0, 1e-9);
    }
}

TEST(AircraftLabelRulesTest, DistanceToTheSelectedLocationHalfwayAlongTheLine)
{
    LabelledAircraft a;
    GlobeAircraftSettings s = LabelSettings();
    s.selectedHex = "4CA3F1";
    s.selectedLocation = LatLon{51.0, 0.0, 0};
    const double height = 13629;
    const AircraftLabels made = MakeAircraftLabels(a.record, a.columns, s, false, kRadius, height, kNow);
    ASSERT_TRUE(made.distance);
    // One degree of latitude: 111.19 km.
    EXPECT_EQ(made.distance->statusText, "Aircraft Distance: 60.04NM");
    EXPECT_EQ(made.distance->text, "\n60.04NM");
    EXPECT_EQ(made.distance->colour, s.ringTextColour);
    const GlobePoint mid = made.distance->anchor;
    const LatLon at = GetSphereLatLon(RadiusOf(mid), mid);
    EXPECT_NEAR(at.latitude, 51.5, 0.01); // the ends lie at different heights
    EXPECT_NEAR(at.longitude, 0.0, 1e-9);
    // Between the location on the surface and the lifted aircraft end.
    EXPECT_GT(RadiusOf(mid), kRadius);
    EXPECT_LT(RadiusOf(mid), kRadius + height / 100);

    const DistanceLabel across = MakeDistanceLabel(LatLon{0, 0, 0}, 0, 90, 0, s.ringTextColour, kRadius);
    EXPECT_EQ(across.statusText, "Aircraft Distance: 5403.64NM");
}

class GlobeAircraftSettingsTest : public ConfigFixture
{};

TEST_F(GlobeAircraftSettingsTest, TheSelectedLocationOnlyWhileItNamesOne)
{
    Config().AddLocation("Home", 51.0, -1.0, 0, "", true);
    struct Case
    {
        int32_t selected;
        bool named;
    };
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{1, false}, Case{7, false}})
    {
        Config().m_selectedLocation = c.selected;
        const GlobeAircraftSettings s = GlobeAircraftSettings::Read(&Config());
        ASSERT_EQ(s.selectedLocation.has_value(), c.named) << c.selected;
        if (c.named)
        {
            EXPECT_EQ(s.selectedLocation->latitude, 51.0);
            EXPECT_EQ(s.selectedLocation->longitude, -1.0);
        }
    }
    // The settings the globe reads, fresh from the configuration.
    Config().MarkerType = 4;
    Config().m_networkLabels = true;
    Config().AircraftLabelFormatString = "#c";
    const GlobeAircraftSettings s = GlobeAircraftSettings::Read(&Config());
    EXPECT_EQ(s.markerType, 4);
    EXPECT_TRUE(s.networkLabels);
    EXPECT_EQ(s.labelTemplate, "#c");
    EXPECT_EQ(s.adsbColours.level, Config().ADSBLevelColour);
}

TEST(LabelVisibilityTest, AsAPointQueryWouldCountIt)
{
    DepthSnapshot depth;
    depth.left = 10;
    depth.bottom = 20;
    depth.width = 2;
    depth.height = 1;
    depth.values = {0.6f, 0.999f};
    const int viewport[4] = {0, 0, 800, 600};
    const double quantum = 1.0 / ((1 << 24) - 1);
    struct Case
    {
        WindowPoint anchor;
        bool visible;
    };
    const Case cases[] = {
        {{10.5, 20.5, 0.5}, true},                // in front of what is drawn
        {{10.9, 20.9, 0.6}, true},                // level with it: less or equal passes
        {{10.5, 20.5, 0.6 + quantum / 4}, true},  // within the buffer's precision
        {{10.5, 20.5, 0.6 + 2 * quantum}, false}, // behind it
        {{11.2, 20.5, 0.9995}, false},            // the next pixel holds a nearer surface
        {{400, 300, 0.9}, true},                  // nothing drawn there
        {{-0.5, 20.5, 0.1}, false},               // left of the viewport
        {{800.0, 20.5, 0.1}, false},              // right of it
        {{10.5, 600.2, 0.1}, false},              // above it
        {{10.5, 20.5, 1.2}, false},               // beyond the far plane
        {{10.5, 20.5, -0.1}, false},              // before the near plane
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointPassesDepthTest(c.anchor, depth, viewport, 24), c.visible)
            << c.anchor.x << ", " << c.anchor.y << ", " << c.anchor.z;
}

TEST(LabelVisibilityTest, WithoutQueriesTheDepthsMustMatchWithinATolerance)
{
    DepthSnapshot depth;
    depth.left = 100;
    depth.bottom = 100;
    depth.width = 1;
    depth.height = 1;
    depth.values = {0.99990f};
    const double height = 13629; // tolerance 0.05 / height, about 3.7e-6
    EXPECT_EQ(DepthMatches({100.7, 100.2, 0.99990}, depth, height), std::optional<bool>(true));
    EXPECT_EQ(DepthMatches({100.7, 100.2, 0.99990 + 3e-6}, depth, height), std::optional<bool>(true));
    EXPECT_EQ(DepthMatches({100.7, 100.2, 0.99990 + 5e-6}, depth, height), std::optional<bool>(false));
    EXPECT_EQ(DepthMatches({100.7, 100.2, 0.99980}, depth, height), std::optional<bool>(false)); // in front
    // Elsewhere nothing is drawn (depth 1).
    EXPECT_EQ(DepthMatches({300, 300, 0.9999999}, depth, height), std::optional<bool>(true));
    // Outside 0 .. 10000 nothing is decided: the label keeps what it had.
    EXPECT_EQ(DepthMatches({0, 300, 0.5}, depth, height), std::nullopt);
    EXPECT_EQ(DepthMatches({300, 10000, 0.5}, depth, height), std::nullopt);
    EXPECT_EQ(DepthMatches({-5, -5, 0.5}, depth, height), std::nullopt);
}
