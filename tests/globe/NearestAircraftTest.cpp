// Picking: the aircraft of the live and network lists nearest a point of the globe.
#include <gtest/gtest.h>

#include "globe/NearestAircraft.h"
#include "globe/SphereGeometry.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "support/ConfigFixture.h"
#include "support/TestAircraft.h"

namespace
{

class NearestAircraftTest : public ConfigFixture
{
protected:
    wxString PickAt(double latitude, double longitude)
    {
        return PickNearestAircraft(GetSpherePoint(6371, latitude, longitude), 6371, &m_live, &m_network);
    }

    zrAircraftList m_live{nullptr};
    zrNetworkList m_network{nullptr, &m_live};
};

} // namespace

TEST_F(NearestAircraftTest, TheNearestOfBothListsWinsAndTheLiveListWinsATie)
{
    EXPECT_EQ(PickAt(51, 0.5), "");
    AddPositionedAircraft(m_live, 0x4CA123, 53.4, -6.2);    // Dublin
    AddPositionedAircraft(m_live, 0x3C6444, 50.0, 8.5);     // Frankfurt
    AddPositionedAircraft(m_network, 0x400ABC, 51.5, -0.4); // London, shared by another station
    EXPECT_EQ(PickAt(51.4, -0.3), "400ABC");
    EXPECT_EQ(PickAt(50.1, 8.0), "3C6444");
    // However far: the whole globe is searched.
    EXPECT_EQ(PickAt(-40, 175), "3C6444");

    AddPositionedAircraft(m_network, 0x3C0001, 50.0, 8.5); // the same place as a live one
    EXPECT_EQ(PickAt(50.1, 8.0), "3C6444");
    AddPositionedAircraft(m_network, 0x3C0002, 50.09, 8.01); // strictly nearer
    EXPECT_EQ(PickAt(50.1, 8.0), "3C0002");
}

TEST_F(NearestAircraftTest, NoPositionAtLongitudeZeroAndPositionsReadByTheirKind)
{
    AddPositionedAircraft(m_live, 0x400001, 51.5, 0.0); // on the prime meridian exactly: never picked
    EXPECT_EQ(PickAt(51.5, 0.0), "");
    AircraftRecord& far = AddPositionedAircraft(m_live, 0x400002, 0, 0);
    far[m_live.GetColumnPosition(colLatitude)].SetString("48.5");
    far[m_live.GetColumnPosition(colLongitude)].SetString("2.25");
    EXPECT_EQ(PickAt(51.5, 0.0), "400002");
    // A position that is no number never wins.
    AircraftRecord& broken = AddPositionedAircraft(m_live, 0x400003, 0, 0);
    broken[m_live.GetColumnPosition(colLatitude)].SetDouble(std::nan(""));
    broken[m_live.GetColumnPosition(colLongitude)].SetDouble(0.001);
    EXPECT_EQ(PickAt(0, 0.001), "400002");
}

TEST_F(NearestAircraftTest, PointsOffTheGlobePickNothing)
{
    AddPositionedAircraft(m_live, 0x4CA123, 53.4, -6.2);
    EXPECT_EQ(PickNearestAircraft(GlobePoint{}, 6371, &m_live, &m_network), "");             // outside the view
    EXPECT_EQ(PickNearestAircraft(GlobePoint{0, 0, 900000}, 6371, &m_live, &m_network), ""); // the star box
    EXPECT_EQ(PickNearestAircraft(GlobePoint{900000, 900000, 10}, 6371, &m_live, nullptr), "4CA123");
    EXPECT_EQ(PickNearestAircraft(GetSpherePoint(6371, 53, -6), 6371, nullptr, nullptr), "");
}

TEST_F(NearestAircraftTest, AClickExactlyOnAnAircraftPicksIt)
{
    // Rounding takes the cosine of the angle between a click and an aircraft at the
    // same place just past 1 at some places (Sydney and Mumbai among these): the
    // angle must still be 0 there, not a number that never wins.
    struct Place
    {
        const char* name;
        double latitude;
        double longitude;
    };
    const Place places[] = {
        {"London", 51.47, -0.45},   {"Frankfurt", 50.03, 8.57},     {"New York", 40.64, -73.78},
        {"Tokyo", 35.55, 139.78},   {"Sydney", -33.94, 151.18},     {"Singapore", 1.36, 103.99},
        {"Sao Paulo", -23.43, -46.47}, {"Reykjavik", 64.13, -21.94}, {"Mumbai", 19.09, 72.87},
    };
    for (const Place& place : places)
    {
        SCOPED_TRACE(place.name);
        m_live.DoEmpty();
        AddPositionedAircraft(m_live, 0x400001, place.latitude, place.longitude);
        AddPositionedAircraft(m_live, 0x400002, place.latitude + 10, place.longitude); // 1100 km north
        EXPECT_EQ(PickAt(place.latitude, place.longitude), "400001");
    }
}
