// Window tests of the airports and the saved locations with their range rings: where their marks and circles show.
#include <gtest/gtest.h>

#include "config/AirportRecord.h"
#include "config/Location.h"

#include "GlobeViewFixture.h"

namespace
{

// Straight down over Frankfurt from 8000 km: about 2.25 km a pixel in the middle.
class PlaceLayersTest : public GLScreenTest
{
protected:
    void SetUp() override
    {
        GLScreenTest::SetUp();
        StartConfig(CameraIni(LatLon{50, 8.5, 0}, 8000));
        GlobalConfig& config = m_config->Config();
        config.RadarRingColour = ConfigColour(255, 255, 0);
        config.AirportsColour = ConfigColour(0, 255, 0);
        config.RadarRingTextColour = ConfigColour(0, 255, 255);
        config.AirportsTextColour = ConfigColour(255, 0, 255);
        auto* home = new Location("Home", 50, 8.5, 0, "", true);
        home->AddRing(100, 0, 1000000);
        config.m_locations.push_back(home);
        auto* hidden = new Location("Hidden", 47, 8.5, 0, "", false);
        hidden->AddRing(50, 0, 1000000);
        config.m_locations.push_back(hidden);
        config.m_airports.push_back(new AirportRecord{50.0, 12.5, 0, "EDDX"});
    }
    // Smoothed lines blend their edges into the globe: a pixel shows the colour when
    // each channel lies within 70 of it (the test globe's blue is 128).
    static bool Shows(const wxImage& shot, int x, int y, const wxColour& colour)
    {
        return std::abs(shot.GetRed(x, y) - colour.Red()) < 70 && std::abs(shot.GetGreen(x, y) - colour.Green()) < 70 &&
               std::abs(shot.GetBlue(x, y) - colour.Blue()) < 70;
    }
    // Whether a pixel within two of the point shows the colour.
    static bool ShowsNear(const wxImage& shot, int x, int y, const wxColour& colour)
    {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (Shows(shot, x + dx, y + dy, colour))
                    return true;
        return false;
    }
    // The rows of a column, from the top, that show the colour.
    static std::vector<int> RowsShowing(const wxImage& shot, int x, const wxColour& colour)
    {
        std::vector<int> rows;
        for (int y = 0; y < shot.GetHeight(); ++y)
            if (Shows(shot, x, y, colour))
                rows.push_back(y);
        return rows;
    }
    // How many pixels of the box of the given half size around the point show the
    // colour (each channel within 60: text edges are smoothed into the globe).
    static int CountShowing(const wxImage& shot, int x, int y, int half, const wxColour& colour)
    {
        int n = 0;
        for (int py = std::max(0, y - half); py < std::min(shot.GetHeight(), y + half); ++py)
            for (int px = std::max(0, x - half); px < std::min(shot.GetWidth(), x + half); ++px)
                n += std::abs(shot.GetRed(px, py) - colour.Red()) < 60 &&
                     std::abs(shot.GetGreen(px, py) - colour.Green()) < 60 &&
                     std::abs(shot.GetBlue(px, py) - colour.Blue()) < 60;
        return n;
    }
    const wxColour m_yellow{255, 255, 0};
    const wxColour m_cyan{0, 255, 255};
    const wxColour m_magenta{255, 0, 255};
    const wxColour m_green{0, 255, 0};
};

} // namespace

TEST_F(PlaceLayersTest, TheHomePointItsRingWithTicksAndTheAirportsShow)
{
    OpenView();
    ASSERT_TRUE(DrawFrames(2));
    const wxImage shot = m_view->TakeScreenshot();
    EXPECT_TRUE(shot.SaveFile(SKYLOOM_BINARY_DIR "/globe_ui_places.png", wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(ShowsNear(shot, 400, 300, m_yellow)); // Home
    // 100 nm (185.2 km, about 82 pixels) north and south; the north tick runs from
    // 1.1 to 0.9 of that, the bearing line of 180 degrees likewise to the south.
    const std::vector<int> rows = RowsShowing(shot, 400, m_yellow);
    auto yellowBetween = [&rows](int top, int bottom) {
        int n = 0;
        for (int y : rows)
            n += y >= top && y <= bottom;
        return n;
    };
    EXPECT_GE(yellowBetween(205, 230), 12) << "north tick";
    EXPECT_GE(yellowBetween(370, 395), 12) << "south tick";
    EXPECT_EQ(yellowBetween(240, 295), 0);
    EXPECT_TRUE(ShowsNear(shot, 400 + 82, 300, m_yellow) || ShowsNear(shot, 400 + 86, 300, m_yellow)); // the east tick
    // The ring itself, between the ticks (22.5 degrees round from north).
    EXPECT_TRUE(ShowsNear(shot, 400 + 31, 300 - 76, m_yellow));
    // The hidden location at 47 N (about 148 pixels south) shows nothing.
    EXPECT_FALSE(ShowsNear(shot, 400, 448, m_yellow));
    // The airport 4 degrees east (about 127 pixels).
    bool airport = false;
    for (int x = 515; x < 540 && !airport; ++x)
        airport = ShowsNear(shot, x, 300, m_green);
    EXPECT_TRUE(airport);

    // The names and the ring's labels are drawn in their text colours with the label
    // font: "Home" at the point, the ring's range and bearings around it, "EDDX" by
    // the airport; nothing of the hidden location's name.
    EXPECT_GE(CountShowing(shot, 400, 300, 40, m_cyan), 10) << "the name Home";
    EXPECT_GE(CountShowing(shot, 400, 300 - 82, 40, m_cyan), 10) << "the ring's north label";
    EXPECT_GE(CountShowing(shot, 527, 300, 45, m_magenta), 10) << "the airport's name";
    EXPECT_EQ(CountShowing(shot, 400, 448, 30, m_cyan), 0) << "the hidden location's name";
    EXPECT_TRUE(m_end.Codes().empty());
}

TEST_F(PlaceLayersTest, TogglesAndTheCameraHeightHideThem)
{
    OpenView();
    ASSERT_TRUE(DrawFrames(2));
    g_globalConfig->RadarRings = false;
    g_globalConfig->DrawAirports = false;
    ASSERT_TRUE(DrawFrames(1));
    wxImage shot = m_view->TakeScreenshot();
    EXPECT_TRUE(RowsShowing(shot, 400, m_yellow).empty());
    EXPECT_FALSE(ShowsNear(shot, 400, 300, m_yellow));

    // Airports on again, but the camera at 15 % of its zoom range or higher.
    g_globalConfig->DrawAirports = true;
    g_globalConfig->RadarRings = true;
    m_view->SetView(50, 8.5, 6371 + 0.15 * (30000 - 6371) + 1);
    ASSERT_TRUE(DrawFrames(2));
    shot = m_view->TakeScreenshot();
    int green = 0;
    for (int y = 250; y < 350; ++y)
        for (int x = 400; x < 500; ++x)
            green += Shows(shot, x, y, m_green);
    EXPECT_EQ(green, 0);
    EXPECT_TRUE(ShowsNear(shot, 400, 300, m_yellow)); // the rings stay
}
