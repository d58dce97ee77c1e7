// Airports and range rings without a window: where marks, circles, ticks and labels go, and from which heights airports show.
#include <gtest/gtest.h>

#include <wx/unichar.h>

#include "globe/AirportMarks.h"
#include "globe/GlobeCamera.h"
#include "globe/RangeRing.h"
#include "globe/SphereArcs.h"

namespace
{

std::vector<std::string> Texts(const std::vector<PlaceLabel>& labels)
{
    std::vector<std::string> texts;
    for (const PlaceLabel& label : labels)
        texts.push_back(label.text.ToStdString(wxConvUTF8));
    return texts;
}

// The position of a model point, measured on its own sphere.
LatLon PositionOf(const GlobePoint& p)
{
    return GetSphereLatLon(p.Length(), p);
}

} // namespace

TEST(PlacesGeometryTest, AirportsShowBelowFifteenPercentOfTheZoomRange)
{
    GlobeCamera camera(0, 0, 20000, 6371, 30000);
    const double limit = 6371 + 0.15 * (30000 - 6371);
    camera.m_distance = limit;
    EXPECT_FALSE(AirportsShownFrom(camera));
    camera.m_distance = limit - 0.01;
    EXPECT_TRUE(AirportsShownFrom(camera));
    camera.m_distance = 6372.5;
    EXPECT_TRUE(AirportsShownFrom(camera));
}

TEST(PlacesGeometryTest, AirportsAreMarkedJustUnderTheLiftOfTheLocationsInListOrder)
{
    AirportRecord heathrow{51.47, -0.46, 0, "EGLL"};
    AirportRecord nowhere{0, 0, 0, ""};
    const std::vector<PlaceLabel> marks = PlaceAirports({&heathrow, &nowhere}, 6371, 1000);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(Texts(marks), (std::vector<std::string>{"EGLL", ""}));
    EXPECT_NEAR(marks[0].anchor.Length(), 6371 + 10 - 0.1, 1e-6);
    EXPECT_NEAR(PositionOf(marks[0].anchor).latitude, 51.47, 1e-6);
    EXPECT_NEAR(PositionOf(marks[0].anchor).longitude, -0.46, 1e-6);
    // An airport at 0, 0 is drawn there.
    EXPECT_NEAR(marks[1].anchor.y, 6371 + 10 - 0.1, 1e-6);
}

TEST(PlacesGeometryTest, AFiftyMileRingIsACircleOfNinetyTwoPointSixKilometres)
{
    const LatLon home{53.35, -6.26, 0};
    const RangeRing ring = BuildRangeRing(50, home, 6371, 2000, RingMarking{});
    ASSERT_EQ(ring.circle.size(), 186u);
    const GlobePoint centre = GetSpherePoint(6371, home.latitude, home.longitude);
    for (const GlobePoint& v : ring.circle)
        EXPECT_NEAR(AngleBetweenPoints(v, centre) * 6371, 92.6, 0.01);
    // Lifted with the camera: (h - (h / 100 - 0.1) / R) / 500 above the surface.
    const double lift = (2000 - (2000 / 100.0 - 0.1) / 6371) / 500;
    EXPECT_NEAR(ring.circle[0].Length(), 6371 + lift, 1e-6);
    // The first vertex lies due north; the strip stops short of closing.
    EXPECT_GT(PositionOf(ring.circle[0]).latitude, home.latitude);
    EXPECT_GT(AngleBetweenPoints(ring.circle.front(), ring.circle.back()), 0);

    // Ticks from 1.1 to 0.9 times the range, at the height h / 100 - 0.1.
    ASSERT_EQ(ring.ticks.size(), 8u);
    EXPECT_NEAR(AngleBetweenPoints(ring.ticks[2].first, centre) * 6371, 1.1 * 92.6, 0.02);
    EXPECT_NEAR(AngleBetweenPoints(ring.ticks[2].second, centre) * 6371, 0.9 * 92.6, 0.02);
    EXPECT_NEAR(ring.ticks[2].first.Length(), 6371 + 2000 / 100.0 - 0.1, 1e-6);
    // The tick of 90 degrees points east.
    EXPECT_NEAR(PositionOf(ring.ticks[2].first).latitude, home.latitude, 0.02);
    EXPECT_GT(PositionOf(ring.ticks[2].first).longitude, home.longitude);
}

TEST(PlacesGeometryTest, BearingLabelsAtTheOuterEndsAndTheRangeAtTheNorthAndSouthTicks)
{
    const std::string deg = wxString(wxUniChar(0xB0)).ToStdString(wxConvUTF8);
    struct Case
    {
        RingMarking marking;
        std::vector<std::string> texts;
    } cases[] = {
        {{8, true, true, 1},
         {"0" + deg, "120 nm", "45" + deg, "90" + deg, "135" + deg, "180" + deg, "120 nm", "225" + deg, "270" + deg,
          "315" + deg}},
        // Other units: whole radians, still followed by the degree sign.
        {{8, true, false, 2}, {"0" + deg, "0" + deg, "1" + deg, "2" + deg, "3" + deg, "3" + deg, "4" + deg, "5" + deg}},
        {{1, true, true, 1}, {"0" + deg, "120 nm"}},
        {{3, false, true, 1}, {"120 nm", "120 nm"}}, // north, and the tick n / 2 = 1
        {{0, true, true, 1}, {}},
        {{kMaxRingTicks + 1, true, true, 1}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.marking.tickCount);
        const RangeRing ring = BuildRangeRing(120, LatLon{40, -74, 0}, 6371, 5000, c.marking);
        EXPECT_EQ(Texts(ring.labels), c.texts);
        EXPECT_EQ(ring.ticks.size(),
                  static_cast<size_t>(c.marking.tickCount <= kMaxRingTicks ? c.marking.tickCount : 0));
    }
    // Angle labels sit at the outer end of their tick, range labels at the inner.
    const RangeRing ring = BuildRangeRing(120, LatLon{40, -74, 0}, 6371, 5000, RingMarking{});
    EXPECT_NEAR(ring.labels[0].anchor.x, ring.ticks[0].first.x, 1e-9);
    EXPECT_NEAR(ring.labels[1].anchor.x, ring.ticks[0].second.x, 1e-9);
}

TEST(PlacesGeometryTest, ARingOfRangeZeroHasNoCircleAndItsTicksAtTheCentre)
{
    const LatLon home{10, 20, 0};
    const RangeRing ring = BuildRangeRing(0, home, 6371, 1000, RingMarking{});
    EXPECT_TRUE(ring.circle.empty());
    ASSERT_EQ(ring.ticks.size(), 8u);
    const GlobePoint centre = GetSpherePoint(6371 + 1000 / 100.0 - 0.1, 10, 20);
    EXPECT_NEAR((ring.ticks[3].first - centre).Length(), 0, 1e-6);
    EXPECT_EQ(ring.labels.size(), 10u);
}

TEST(PlacesGeometryTest, ALocationIsLiftedWithTheCamera)
{
    Location home("Home", 53.35, -6.26, 0, "", true);
    const GlobePoint p = LocationPoint(home, 6371, 3000);
    EXPECT_NEAR(p.Length(), 6401, 1e-6);
    EXPECT_NEAR(PositionOf(p).latitude, 53.35, 1e-6);
}
