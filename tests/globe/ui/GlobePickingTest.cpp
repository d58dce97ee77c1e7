// Window tests of picking: a double click selects the aircraft under the pointer; the "Radar Menu" tracks, toggles alerts and edits.
#include <gtest/gtest.h>

#include <wx/timer.h>
#include <wx/uiaction.h>

#include "globe/GlobeCamera.h"
#include "support/TestAircraft.h"
#include "support/TestLog.h"

#include "GlobeViewFixture.h"

namespace
{

class GlobePickingTest : public GLScreenTest
{
protected:
    // Straight down over Frankfurt: one aircraft there, one 3 degrees north (about
    // 150 pixels up), one shared by another station 4 degrees east.
    void SetUp() override
    {
        GLScreenTest::SetUp();
        StartConfig(CameraIni(LatLon{50, 8.5, 0}, 8000));
        StartSession();
        AddPositionedAircraft(*m_session->m_aircraftList, 0x3C6444, 50.0, 8.5);
        AddPositionedAircraft(*m_session->m_aircraftList, 0x3C0001, 53.0, 8.5);
        AddPositionedAircraft(*m_session->m_networkList, 0x400ABC, 50.0, 12.5);
        OpenView();
        ASSERT_TRUE(DrawFrames(2));
    }
    // A real double click of the X server at a pixel of the view.
    void DoubleClickAt(int x, int y)
    {
        int clicks = 0;
        auto count = [&clicks](wxMouseEvent& event) {
            ++clicks;
            event.Skip();
        };
        m_view->Bind(wxEVT_LEFT_DCLICK, count);
        wxUIActionSimulator sim;
        sim.MouseMove(m_view->ClientToScreen(wxPoint(x, y)));
        RunEventsFor(50);
        sim.MouseDblClick();
        // The double click asks for the frame that picks.
        EXPECT_TRUE(RunEventsUntil([&] { return clicks > 0 && !m_view->m_doubleClickPending; }, 3000, 10));
        m_view->Unbind(wxEVT_LEFT_DCLICK, count);
    }
    void MoveMouseTo(int x, int y)
    {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.m_x = x;
        motion.m_y = y;
        m_view->GetEventHandler()->ProcessEvent(motion);
    }
    void Command(int id)
    {
        wxCommandEvent menu(wxEVT_MENU, id);
        m_view->GetEventHandler()->ProcessEvent(menu);
    }
    AircraftAlerts& Alerts() { return m_session->m_aircraftList->GetAlerts(); }
};

} // namespace

TEST_F(GlobePickingTest, ADoubleClickSelectsTheAircraftUnderThePointerAndStopsFollowing)
{
    g_globalConfig->m_trackSelected = true;
    g_globalConfig->m_selectedHex = "3C6444";
    DoubleClickAt(400, 300);
    EXPECT_EQ(g_globalConfig->m_selectedHex, "3C6444");
    EXPECT_FALSE(g_globalConfig->m_trackSelected);
    EXPECT_FALSE(m_view->m_doubleClickPending);

    DoubleClickAt(400, 165);
    EXPECT_EQ(g_globalConfig->m_selectedHex, "3C0001");
    DoubleClickAt(560, 300); // the network aircraft, to the east
    EXPECT_EQ(g_globalConfig->m_selectedHex, "400ABC");

    // Far out, a double click on the sky selects nothing.
    m_view->SetView(50, 8.5, 30000);
    ASSERT_TRUE(DrawFrames(1));
    DoubleClickAt(5, 5);
    EXPECT_EQ(g_globalConfig->m_selectedHex, "");
}

TEST_F(GlobePickingTest, TrackSelectsTheAircraftNearThePointerAndTheCameraFollowsIt)
{
    LogCapture log;
    MoveMouseTo(400, 165);
    Command(GLScreen::kIdMenuTrack);
    EXPECT_TRUE(m_view->m_pendingTrack);
    EXPECT_FALSE(g_globalConfig->m_trackSelected); // nothing happens before the next frame
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_FALSE(m_view->m_pendingTrack);
    EXPECT_TRUE(log.Contains("Start Track"));
    EXPECT_EQ(g_globalConfig->m_selectedHex, "3C0001");
    EXPECT_TRUE(g_globalConfig->m_trackSelected);
    ASSERT_TRUE(DrawFrames(2));
    EXPECT_NEAR(m_view->m_camera->m_latitude, 53.0, 1e-4);
    EXPECT_NEAR(m_view->m_camera->m_longitude, 8.5, 1e-4);
    EXPECT_TRUE(log.Contains("3C0001")); // each followed frame logs the address
}

TEST_F(GlobePickingTest, ToggleAlertAsksFirstAndChangesTheOneAlertList)
{
    MoveMouseTo(400, 300);
    bool pendingWhileAsked = true;
    m_dialogs.m_onShow = [&] { pendingWhileAsked = m_view->m_pendingToggleAlert; };
    struct Step
    {
        int answer;
        const char* caption;
        const char* message;
        bool listedAfter;
    } steps[] = {
        {wxID_OK, "Add alert?", "Add alert for aircraft with hex: 3C6444", true},
        {wxID_CANCEL, "Remove alert?", "Remove alert for aircraft with hex: 3C6444", true},
        {wxID_OK, "Remove alert?", "Remove alert for aircraft with hex: 3C6444", false},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.caption);
        m_dialogs.m_shown.clear();
        m_dialogs.m_answer = step.answer;
        g_globalConfig->m_refreshAircraftGrid = false;
        Command(GLScreen::kIdMenuToggleAlert);
        EXPECT_TRUE(m_dialogs.m_shown.empty());
        ASSERT_TRUE(DrawFrames(1));
        ASSERT_EQ(m_dialogs.m_shown.size(), 1u);
        EXPECT_EQ(m_dialogs.m_shown[0].first, step.caption);
        EXPECT_EQ(m_dialogs.m_shown[0].second, step.message);
        EXPECT_FALSE(pendingWhileAsked);
        EXPECT_EQ(Alerts().HasAlert(2, "3C6444"), step.listedAfter);
        // The list the grids and the settings page read is the same one.
        ASSERT_NE(g_globalConfig->m_alertKeys, nullptr);
        EXPECT_EQ(g_globalConfig->m_alertKeys->Index("2_3C6444") != wxNOT_FOUND, step.listedAfter);
        EXPECT_TRUE(g_globalConfig->m_refreshAircraftGrid);
        ASSERT_TRUE(DrawFrames(1));
        EXPECT_EQ(m_dialogs.m_shown.size(), 1u); // asked once per command
    }
}

TEST_F(GlobePickingTest, EditSelectsTheAircraftAndAsksForTheViewerWithoutChangingFollowing)
{
    g_globalConfig->m_trackSelected = true;
    g_globalConfig->m_selectedHex = "3C6444";
    MoveMouseTo(560, 300);
    Command(GLScreen::kIdMenuEdit);
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_EQ(g_globalConfig->m_selectedHex, "400ABC");
    EXPECT_TRUE(g_globalConfig->m_openViewerRequest);
    EXPECT_TRUE(g_globalConfig->m_trackSelected);
    EXPECT_FALSE(m_view->m_pendingEdit);
}

TEST_F(GlobePickingTest, TheRightButtonOpensTheRadarMenuAndItsTrackCommandFollows)
{
    // The menu runs its own loop: keys typed from a timer choose from it (Escape at
    // the end closes it whatever happened).
    wxUIActionSimulator sim;
    std::vector<int> keys = {WXK_DOWN, WXK_DOWN, WXK_RETURN, WXK_ESCAPE};
    size_t next = 0;
    wxTimer typist;
    typist.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (next < keys.size())
            sim.Char(keys[next++]);
    });
    sim.MouseMove(m_view->ClientToScreen(wxPoint(400, 165)));
    RunEventsFor(50);
    typist.Start(200);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(RunEventsUntil([&] { return next == keys.size(); }, 5000, 20));
    typist.Stop();
    ASSERT_TRUE(DrawFrames(2));
    EXPECT_EQ(g_globalConfig->m_selectedHex, "3C0001");
    EXPECT_TRUE(g_globalConfig->m_trackSelected);
    EXPECT_TRUE(m_view->m_resetMousePending);
}
