// Window tests of the coastline outlines: drawn in their colour over the globe, reloaded with R, hidden by their toggle.
#include <gtest/gtest.h>

#include <wx/progdlg.h>

#include "GlobeViewFixture.h"

namespace
{

// An outline in pure green: no tile of the test globe holds it.
const std::string kOutlineIni = "[Outlines/0]\nFilename=line.out\nColour=#00FF00\nThickness=3\n";

// The meridian 10 E from 10 S to 10 N and the equator from 0 to 20 E, a point every degree.
std::string Meridian()
{
    std::string text = "{10 E}\n-1\n";
    for (int lat = -10; lat <= 10; ++lat)
        text += std::to_string(lat) + "+10\n";
    return text;
}
std::string Equator()
{
    std::string text = "-1\n";
    for (int lon = 0; lon <= 20; ++lon)
        text += "0+" + std::to_string(lon) + "\n";
    return text;
}

bool GreenAt(const wxImage& shot, int x, int y)
{
    // The line is 3 pixels wide: one of the pixels around the point is the line's own.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
        {
            const int px = x + dx;
            const int py = y + dy;
            if (shot.GetRed(px, py) == 0 && shot.GetGreen(px, py) == 255 && shot.GetBlue(px, py) == 0)
                return true;
        }
    return false;
}

// The share of points along a line of the screen that show the outline.
int GreenAlong(const wxImage& shot, wxPoint from, wxPoint to, int steps = 20)
{
    int green = 0;
    for (int i = 0; i <= steps; ++i)
        green += GreenAt(shot, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    return green;
}

} // namespace

TEST_F(GLScreenTest, OutlinesAreDrawnInTheirColourAndReloadedWithR)
{
    StartConfig(CameraIni(LatLon{0, 10, 0}, 8000) + kOutlineIni);
    m_config->Dir().Write("outlines/line.out", Meridian());
    OpenView();
    ASSERT_TRUE(DrawFrames(2));
    wxImage shot = m_view->TakeScreenshot();
    // Straight down over 0 N 10 E, north up: the meridian is the middle column.
    EXPECT_EQ(GreenAlong(shot, {400, 150}, {400, 450}), 21);
    EXPECT_EQ(GreenAlong(shot, {250, 300}, {350, 300}), 0);
    EXPECT_TRUE(shot.SaveFile(SKYLOOM_BINARY_DIR "/globe_ui_outline.png", wxBITMAP_TYPE_PNG));

    // The file changes; R reloads it in the next frame, with a progress dialog that
    // closes within that frame.
    m_config->Dir().Write("outlines/line.out", Equator());
    wxKeyEvent r(wxEVT_KEY_DOWN);
    r.m_keyCode = 'R';
    m_view->GetEventHandler()->ProcessEvent(r);
    ASSERT_TRUE(DrawFrames(2));
    EXPECT_FALSE(g_globalConfig->m_reloadOutlines);
    EXPECT_EQ(wxDynamicCast(wxFindWindowByLabel("Loading Outline files"), wxProgressDialog), nullptr);
    shot = m_view->TakeScreenshot();
    EXPECT_EQ(GreenAlong(shot, {200, 300}, {600, 300}), 21);
    EXPECT_EQ(GreenAlong(shot, {400, 150}, {400, 250}), 0);
}

TEST_F(GLScreenTest, TheOutlineToggleHidesThemAndAReloadWhileHiddenShowsWhenTurnedOn)
{
    StartConfig(CameraIni(LatLon{0, 10, 0}, 8000) + kOutlineIni);
    m_config->Dir().Write("outlines/line.out", Meridian());
    OpenView();
    ASSERT_TRUE(DrawFrames(2));
    g_globalConfig->Outlines = false;
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_EQ(GreenAlong(m_view->TakeScreenshot(), {400, 150}, {400, 450}), 0);

    // Reloaded while hidden: turned on again at the same height, the new file shows.
    m_config->Dir().Write("outlines/line.out", Equator());
    g_globalConfig->m_reloadOutlines = true; // as the settings dialog asks
    ASSERT_TRUE(DrawFrames(2));
    g_globalConfig->Outlines = true;
    ASSERT_TRUE(DrawFrames(1));
    const wxImage shot = m_view->TakeScreenshot();
    EXPECT_EQ(GreenAlong(shot, {200, 300}, {600, 300}), 21);
    EXPECT_EQ(GreenAlong(shot, {400, 150}, {400, 250}), 0);

    // Close to the ground (under 100 km) they lie on the surface and still show.
    m_view->SetView(0, 10, 6371 + 50);
    ASSERT_TRUE(DrawFrames(2));
    EXPECT_GT(GreenAlong(m_view->TakeScreenshot(), {100, 300}, {700, 300}), 15);
}
