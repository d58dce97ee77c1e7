// Window tests of the globe view under Xvfb: what it shows, the camera it keeps, screenshots, input, frames on demand and fatal pictures.
#include <gtest/gtest.h>

#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>

#include "config/GlobalConfig.h"
#include "globe/GlobeCamera.h"
#include "globe/EarthTileGrid.h"
#include "globe/SphereGeometry.h"
#include "globe/ui/GLScreen.h"
#include "model/Clock.h"
#include "receiver/ReceiverHooks.h"
#include "support/AssertHandler.h"
#include "support/ConfigFixture.h"
#include "support/EventLoopWait.h"
#include "support/GlobeTestTextures.h"
#include "support/ProgramFatalEnd.h"
#include "support/SqliteFileRows.h"
#include "support/TempDir.h"
#include "support/TestAircraft.h"
#include "support/TestLog.h"

#include "GlobeViewFixture.h"

TEST_F(GLScreenTest, LookingStraightDownShowsTheTileUnderTheCameraNorthUpEastRight)
{
    for (bool lowSpec : {false, true})
    {
        SCOPED_TRACE(lowSpec ? "low spec" : "full");
        const int band = lowSpec ? 8 : 33;    // 53.6 N on the full grid, 57.3 N on the low-spec one
        const int column = lowSpec ? 10 : 41; // near the prime meridian
        StartConfig(CameraIni(CellCentre(lowSpec, band, column), lowSpec ? 12000 : 8000));
        g_globalConfig->m_lowSpec = lowSpec;
        OpenView();
        ASSERT_TRUE(DrawFrames(2));
        const wxImage shot = m_view->TakeScreenshot();
        ASSERT_TRUE(shot.IsOk());

        const wxColour centre = CentreOf(shot);
        EXPECT_EQ(Describe(centre),
                  Describe(wxColour(GlobeTestTextures::TileRed(band), GlobeTestTextures::TileGreen(column),
                                    GlobeTestTextures::kTileBlue)));
        // North is up: the band above; east is right: the next column.
        EXPECT_EQ(CentreOf(shot, 0, -160).Red(), GlobeTestTextures::TileRed(band + 1));
        EXPECT_EQ(CentreOf(shot, 0, 160).Red(), GlobeTestTextures::TileRed(band - 1));
        EXPECT_EQ(CentreOf(shot, 100, 0).Green(), GlobeTestTextures::TileGreen(column + 1));
        EXPECT_EQ(CentreOf(shot, -100, 0).Green(), GlobeTestTextures::TileGreen(column - 1));
        if (!lowSpec)
        {
            EXPECT_TRUE(shot.SaveFile(SKYLOOM_BINARY_DIR "/globe_ui_tiles.png", wxBITMAP_TYPE_PNG));
        }
        CloseView();
        m_config.reset();
    }
    EXPECT_TRUE(m_end.Codes().empty());
    EXPECT_TRUE(m_dialogs.m_shown.empty());
}

TEST_F(GLScreenTest, StarBoxAroundTheGlobeAndTheCompassInTheTopRightCorner)
{
    StartConfig(); // the default camera: 30000 km over 0, 0
    OpenView();
    ASSERT_TRUE(DrawFrames(2));
    const wxImage shot = m_view->TakeScreenshot();
    ASSERT_TRUE(shot.IsOk());
    // Four cells meet at 0 N 0 E, in the middle; just north-east of it lies theirs.
    const GlobeCell cell = GlobeCellAt(EarthTileGridSizeFor(false), 0.5, 0.5);
    EXPECT_EQ(CentreOf(shot, 3, -3).Red(), GlobeTestTextures::TileRed(cell.band));
    EXPECT_EQ(CentreOf(shot, 3, -3).Green(), GlobeTestTextures::TileGreen(cell.column));
    const wxColour sky(shot.GetRed(100, 300), shot.GetGreen(100, 300), shot.GetBlue(100, 300));
    EXPECT_LT(sky.Red(), 20);
    EXPECT_LT(sky.Green(), 20);
    EXPECT_NEAR(sky.Blue(), GlobeTestTextures::kStarBlue, 12);
    // The compass of an 800 x 600 view: half size 64, centre (716, 516) from the
    // bottom left, so (716, 84) from the top; its transparent frame shows the sky.
    EXPECT_EQ(Describe(wxColour(shot.GetRed(716, 84), shot.GetGreen(716, 84), shot.GetBlue(716, 84))),
              "rgb(255, 0, 255)");
    EXPECT_EQ(shot.GetRed(716 - 45, 84 - 45), 255);
    EXPECT_LT(shot.GetRed(716 - 62, 84), 40); // in the transparent frame
    EXPECT_LT(shot.GetRed(716 - 70, 84), 40); // beside the compass
}

TEST_F(GLScreenTest, ScreenshotHasTheViewportsSizeTheRightWayUpAndItsStampedLines)
{
    LogCapture log;
    StartConfig(CameraIni(CellCentre(false, 20, 40), 8000));
    OpenView();
    // Before the first frame: refused, with a log line.
    EXPECT_FALSE(m_view->TakeScreenshot().IsOk());
    EXPECT_TRUE(log.Contains("Screenshot refused: the globe has not drawn a frame yet"));

    ASSERT_TRUE(DrawFrames(2));
    const wxImage shot = m_view->TakeScreenshot();
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(shot.GetSize(), m_view->GetClientSize());
    EXPECT_EQ(shot.GetSize(), wxSize(800, 600));
    // Top row from the view's top: the northern band above, the southern below.
    EXPECT_EQ(shot.GetRed(400, 60), GlobeTestTextures::TileRed(21));
    EXPECT_EQ(shot.GetRed(400, 540), GlobeTestTextures::TileRed(19));

    // White text on tiles that hold no white: the title and time at the top left,
    // "Not for navigation" 18 pixels above the bottom.
    auto whiteIn = [&shot](int top, int bottom) {
        int white = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 10; x < 250; ++x)
                if (shot.GetRed(x, y) == 255 && shot.GetGreen(x, y) == 255 && shot.GetBlue(x, y) == 255)
                    ++white;
        return white;
    };
    EXPECT_GT(whiteIn(8, 20), 20);
    EXPECT_GT(whiteIn(21, 34), 20);
    EXPECT_GT(whiteIn(582, 598), 20);
    EXPECT_EQ(whiteIn(40, 570), 0);
    EXPECT_TRUE(shot.SaveFile(SKYLOOM_BINARY_DIR "/globe_ui_screenshot.png", wxBITMAP_TYPE_PNG));
}

TEST_F(GLScreenTest, CameraKeysOfConfigIniSurviveARestart)
{
    StartConfig(CameraIni(LatLon{40, -74, 0}, 15000) + "CameraHeading=30\n");
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_NEAR(m_view->m_camera->m_latitude, 40, 1e-4);
    EXPECT_NEAR(m_view->m_camera->m_longitude, -74, 1e-4);
    EXPECT_NEAR(m_view->m_camera->m_distance, 15000, 1e-3);
    EXPECT_FLOAT_EQ(m_view->m_heading, 30);

    // Move it: Page Up, an arrow, a new heading and pitch; the next frame publishes.
    for (int key : {WXK_PAGEUP, WXK_LEFT})
    {
        wxKeyEvent down(wxEVT_KEY_DOWN);
        down.m_keyCode = key;
        m_view->GetEventHandler()->ProcessEvent(down);
    }
    m_view->m_heading = 75;
    m_view->m_pitch = 60;
    ASSERT_TRUE(DrawFrames(1));
    const double latitude = m_view->m_camera->m_latitude;
    const double longitude = m_view->m_camera->m_longitude;
    const double distance = m_view->m_camera->m_distance;
    EXPECT_NEAR(distance, 15000 - (15000 - 6371) / 10.0, 0.01);
    EXPECT_NEAR(longitude, -74 - (distance - 6371) / 800, 1e-3);
    CloseView();

    // The program ends (config.ini is written) and starts again.
    m_config->Restart();
    const std::string ini = m_config->ConfigIniText();
    EXPECT_NE(ini.find("CameraHeading=75.000000"), std::string::npos) << ini;
    EXPECT_NE(ini.find("CameraPitch=60.000000"), std::string::npos) << ini;
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_NEAR(m_view->m_camera->m_latitude, latitude, 1e-4);
    EXPECT_NEAR(m_view->m_camera->m_longitude, longitude, 1e-4);
    EXPECT_NEAR(m_view->m_camera->m_distance, distance, 1e-2);
    EXPECT_FLOAT_EQ(m_view->m_heading, 75);
    EXPECT_FLOAT_EQ(m_view->m_pitch, 60);
}

TEST_F(GLScreenTest, StoredPitchIsPublishedBeforeItIsClampedAndNoNumberThatIsNotOneReachesTheCamera)
{
    // A pitch beyond 90 is refused when config.ini is read; 90 itself, the default, is
    // published as it is by the first frame and clamped by the camera afterwards.
    StartConfig("CameraLatitude=nan\nCameraLongitude=10\nCameraAltitude=20000\nCameraPitch=90\n");
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_EQ(m_view->m_camera->m_latitude, 0); // the stored latitude is not a number: the camera keeps its own
    EXPECT_FLOAT_EQ(g_globalConfig->CameraPitch, 90);
    EXPECT_FLOAT_EQ(m_view->m_pitch, 89.999f);
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_FLOAT_EQ(g_globalConfig->CameraPitch, 89.999f);

    // Over the north pole, exactly.
    m_view->SetView(90, 0, 9000);
    ASSERT_TRUE(DrawFrames(1));
    const wxImage shot = m_view->TakeScreenshot();
    ASSERT_TRUE(shot.IsOk());
    const GlobeCell pole = GlobeCellAt(EarthTileGridSizeFor(false), 89.9, 0);
    EXPECT_EQ(CentreOf(shot).Red(), GlobeTestTextures::TileRed(pole.band));
}

TEST_F(GLScreenTest, WheelDragAndKeysMoveTheCameraInTheNextFrame)
{
    StartConfig(CameraIni(LatLon{20, 10, 0}, 12000));
    OpenView();
    ASSERT_TRUE(DrawFrames(1));

    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    m_view->GetEventHandler()->ProcessEvent(wheel);
    const double height = m_view->m_camera->Height();
    ASSERT_TRUE(NextFrameComes()); // the input asks for its frame
    EXPECT_NEAR(m_view->m_camera->Height(), height * 0.88, 0.5);

    // Dragging the globe downwards brings the north into view: the camera goes north.
    auto mouse = [this](wxEventType type, int x, int y, bool left) {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.m_leftDown = left;
        m_view->GetEventHandler()->ProcessEvent(event);
    };
    mouse(wxEVT_LEFT_DOWN, 400, 300, true);
    mouse(wxEVT_MOTION, 400, 360, true);
    ASSERT_TRUE(NextFrameComes());
    EXPECT_GT(m_view->m_camera->m_latitude, 20.5);
    EXPECT_NEAR(m_view->m_camera->m_longitude, 10, 0.01);
    mouse(wxEVT_LEFT_UP, 400, 360, false);
    // A drag that starts on the sky moves nothing.
    const double latitude = m_view->m_camera->m_latitude;
    mouse(wxEVT_LEFT_DOWN, 5, 5, true);
    mouse(wxEVT_MOTION, 5, 80, true);
    ASSERT_TRUE(DrawFrames(1));
    EXPECT_EQ(m_view->m_camera->m_latitude, latitude);
    mouse(wxEVT_LEFT_UP, 5, 80, false);

    // R asks for the globe to be compiled again and the outlines reloaded.
    wxKeyEvent r(wxEVT_KEY_DOWN);
    r.m_keyCode = 'R';
    m_view->GetEventHandler()->ProcessEvent(r);
    EXPECT_TRUE(m_view->m_rebuildGlobe);
    EXPECT_TRUE(g_globalConfig->m_reloadOutlines);
    ASSERT_TRUE(NextFrameComes());
    EXPECT_FALSE(m_view->m_rebuildGlobe);
}

namespace
{

// Yields to the framework for a while in the middle of a frame, as the receiver's
// waits and modal dialogs do.
class NestedLoopLayer : public GlobeLayer
{
public:
    NestedLoopLayer(GLScreen*& view, int& nestedRenders, int& idleEvents)
        : m_view(view), m_nestedRenders(nestedRenders), m_idleEvents(idleEvents)
    {}
    void Draw(const GlobeFrameContext&) override
    {
        if (m_done)
            return;
        m_done = true;
        if (m_view->Render())
            ++m_nestedRenders;
        auto countIdle = [this](wxIdleEvent& event) {
            ++m_idleEvents;
            event.Skip();
        };
        m_view->Bind(wxEVT_IDLE, countIdle);
        const wxLongLong end = wxGetLocalTimeMillis() + 300;
        while (wxGetLocalTimeMillis() < end)
        {
            wxSafeYield(nullptr, true);
            wxMilliSleep(5);
        }
        m_view->Unbind(wxEVT_IDLE, countIdle);
    }

private:
    GLScreen*& m_view;
    int& m_nestedRenders;
    int& m_idleEvents;
    bool m_done = false;
};

} // namespace

TEST_F(GLScreenTest, NoFrameStartsInsideAnotherAndNestedLoopsStayQuiet)
{
    StartConfig();
    OpenView();
    int nestedRenders = 0;
    int idleEvents = 0;
    m_view->Layers().Add(std::make_unique<NestedLoopLayer>(m_view, nestedRenders, idleEvents));
    const int before = m_frames;
    ASSERT_TRUE(DrawFrames(2));
    EXPECT_EQ(nestedRenders, 0);
    // While the frame waits on the nested loop, no frame is drawn and no idle event
    // asks for more: a handful come with the loop's own events, not thousands.
    EXPECT_LT(idleEvents, 200);
    EXPECT_GE(m_frames, before + 2);
}

namespace
{

// What the view did over half a second of events: the frames, the idle events and all
// events the loop handled. A view at rest lets the loop sleep between the events that
// come from outside (the heartbeat's five); a view that keeps itself busy (a repaint,
// an idle request or a timer of its own, over and over) shows in the count, however
// fast or busy the machine.
struct Rest
{
    int frames;
    int idleEvents;
    int events;
};

// Counts every event the framework hands to a handler while it lives.
class EventCount : public wxEventFilter
{
public:
    EventCount() { wxEvtHandler::AddFilter(this); }
    ~EventCount() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent&) override
    {
        ++m_events;
        return Event_Skip;
    }
    int m_events = 0;
};

Rest Watch(GLScreen& view, const int& frames)
{
    int idleEvents = 0;
    auto countIdle = [&idleEvents](wxIdleEvent& event) {
        ++idleEvents;
        event.Skip();
    };
    view.Bind(wxEVT_IDLE, countIdle);
    const int framesBefore = frames;
    int events = 0;
    {
        EventCount count;
        RunEventsFor(500);
        events = count.m_events;
    }
    view.Unbind(wxEVT_IDLE, countIdle);
    return Rest{frames - framesBefore, idleEvents, events};
}

} // namespace

TEST_F(GLScreenTest, AStillGlobeDrawsNothingAndLetsTheLoopRestShownOrHidden)
{
    StartConfig();
    StartSession();
    AddPositionedAircraft(*m_session->m_aircraftList, 0x3C6444, 50.0, 8.5);
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    m_view->SceneMayHaveChanged(true); // the first notice learns the aircraft
    ASSERT_TRUE(Settle());

    // Shown, with heartbeat notices that find nothing changed.
    wxTimer heartbeat;
    heartbeat.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_view->SceneMayHaveChanged(true); });
    heartbeat.Start(100);
    const Rest shown = Watch(*m_view, m_frames);
    heartbeat.Stop();
    EXPECT_EQ(shown.frames, 0);
    EXPECT_LT(shown.idleEvents, 30); // those of the ticks, no loop asking for more
    // About five for each of the five ticks; fewer on a busy machine, never more.
    EXPECT_LT(shown.events, 50) << shown.events;

    m_view->Hide();
    RunEventsFor(50);
    const Rest hidden = Watch(*m_view, m_frames);
    EXPECT_EQ(hidden.frames, 0);
    EXPECT_LT(hidden.idleEvents, 20);
    EXPECT_LT(hidden.events, 20) << hidden.events;
    // A change while hidden draws nothing, and is drawn when the view shows again.
    const int framesHidden = m_frames;
    m_view->SetView(10, 10, 15000);
    RunEventsFor(200);
    EXPECT_EQ(m_frames, framesHidden);
    m_view->Show();
    EXPECT_TRUE(NextFrameComes());
}

TEST_F(GLScreenTest, AChangeOfWhatTheGlobeShowsBringsOneFrameAndNoChangeNone)
{
    StartConfig(CameraIni(LatLon{50, 8.5, 0}, 8000));
    StartSession();
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    m_view->SceneMayHaveChanged(true);
    ASSERT_TRUE(Settle());
    zrAircraftList& live = *m_session->m_aircraftList;
    auto key = [this](int code) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        m_view->GetEventHandler()->ProcessEvent(event);
    };
    struct Change
    {
        const char* what;
        std::function<void()> make;
        int frames;
    };
    const int64_t now = Clock::Now();
    const Change changes[] = {
        {"nothing, after a cycle", [&] { m_view->SceneMayHaveChanged(true); }, 0},
        {"nothing, after a tick", [&] { m_view->SceneMayHaveChanged(false); }, 0},
        {"a new aircraft after a cycle",
         [&] {
             TestAircraft(AddPositionedAircraft(live, 0x3C6444, 50.0, 8.5), live.GetColumns())
                 .Time(colLastUpdated, now);
             m_view->SceneMayHaveChanged(true);
         },
         1},
        {"an aircraft moved, seen by a tick without a cycle",
         [&] {
             TestAircraft(live.Item(0), live.GetColumns()).Position(50.2, 8.5);
             m_view->SceneMayHaveChanged(false);
         },
         0},
        {"... and by the cycle after it", [&] { m_view->SceneMayHaveChanged(true); }, 1},
        {"the same aircraft again", [&] { m_view->SceneMayHaveChanged(true); }, 0},
        {"the labels toggled",
         [&] {
             g_globalConfig->LabelsOn = !g_globalConfig->LabelsOn;
             m_view->SceneMayHaveChanged(false);
         },
         1},
        {"an aircraft selected in a grid",
         [&] {
             g_globalConfig->m_selectedHex = "3C6444";
             m_view->SceneMayHaveChanged(false);
         },
         1},
        {"a pitch written by the main window",
         [&] {
             m_view->m_pitch = 45;
             m_view->SceneMayHaveChanged(false);
         },
         1},
        {"an arrow key", [&] { key(WXK_LEFT); }, 1},
        {"a key that does nothing", [&] { key('Q'); }, 0},
        {"Page Up and Page Down together",
         [&] {
             key(WXK_PAGEUP);
             key(WXK_PAGEDOWN);
         },
         1},
        {"the camera moved by the main window", [&] { m_view->SetView(51, 9, 9000); }, 1},
        {"following the selected aircraft",
         [&] {
             g_globalConfig->m_trackSelected = true;
             m_view->RequestFrame();
         },
         1},
        {"... while it does not move", [] {}, 0},
        {"the aircraft turned old with time",
         [&] {
             Clock::Set(now + g_globalConfig->HideTimeout + 5);
             m_view->SceneMayHaveChanged(true);
         },
         1},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        const int before = m_frames;
        change.make();
        // A slow machine draws a frame over several turns of the loop: the frames
        // asked for are waited for, then any that should not come given time to.
        RunEventsUntil([&] { return m_frames - before >= change.frames; }, 3000, 10);
        RunEventsFor(150);
        EXPECT_EQ(m_frames - before, change.frames);
    }
    Clock::Reset();
    // A resize draws the view at its new size.
    const int before = m_frames;
    m_frame->SetClientSize(700, 500);
    EXPECT_TRUE(RunEventsUntil([&] { return m_frames - before >= 1; }, 3000, 10));
}

TEST_F(GLScreenTest, AFrameAfterALookAtTheAircraftWaitsForTheLoopsNextTurn)
{
    // The look digests every aircraft and the frame draws them: at thousands of
    // aircraft each takes a while, so input waiting since the look began is taken
    // between the two.
    StartConfig(CameraIni(LatLon{50, 8.5, 0}, 8000));
    StartSession();
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    zrAircraftList& live = *m_session->m_aircraftList;
    TestAircraft aircraft(AddPositionedAircraft(live, 0x3C6444, 50.0, 8.5), live.GetColumns());
    aircraft.Time(colLastUpdated, Clock::Now());
    for (double latitude : {50.1, 50.2})
    {
        ASSERT_TRUE(Settle()); // the last frame ended, and past its pace
        const long before = m_view->FramesDrawn();
        aircraft.Position(latitude, 8.5);
        m_view->SceneMayHaveChanged(true);
        wxTheApp->ProcessIdle(); // the idle events of the look's own turn
        EXPECT_EQ(m_view->FramesDrawn(), before);
        EXPECT_TRUE(RunEventsUntil([&] { return m_view->FramesDrawn() > before; }, 5000, 10));
        RunEventsFor(150);
        EXPECT_EQ(m_view->FramesDrawn(), before + 1);
    }
}

namespace
{
// A layer that takes longer than a turn of the frame.
class SlowLayer : public GlobeLayer
{
public:
    explicit SlowLayer(std::function<void()> onDraw) : m_onDraw(std::move(onDraw)) {}
    void Draw(const GlobeFrameContext&) override
    {
        m_onDraw();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(GLScreen::kTurnMs + 10);
        while (std::chrono::steady_clock::now() < until)
        {
        }
    }
    std::function<void()> m_onDraw;
};
} // namespace

TEST_F(GLScreenTest, AFrameWhoseLayersTakeLongGoesOnAtTheLoopsNextTurnsAndEndsWhenAsked)
{
    // Between two layers of a long frame the loop runs what came meanwhile (here a
    // timer, as the heartbeat is); a frame asked for by a caller is drawn whole, after
    // the one in hand has ended.
    StartConfig(CameraIni(LatLon{50, 8.5, 0}, 8000));
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    wxTimer timer;
    bool fired = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { fired = true; });
    std::vector<bool> firedBefore;
    m_view->Layers().Add(std::make_unique<SlowLayer>([&] {
        fired = false;
        timer.StartOnce(1);
    }));
    m_view->Layers().Add(std::make_unique<SlowLayer>([&] { firedBefore.push_back(fired); }));

    RunEventsFor(300); // any frame still owed
    firedBefore.clear();
    const long before = m_view->FramesDrawn();
    m_view->RequestFrame();
    ASSERT_TRUE(RunEventsUntil([&] { return m_view->FramesDrawn() > before; }, 5000, 10));
    EXPECT_EQ(m_view->FramesDrawn(), before + 1);
    EXPECT_EQ(firedBefore, std::vector<bool>{true});

    // Asked for while a frame is in hand: that one ends first, then a whole one.
    RunEventsFor(100);
    firedBefore.clear();
    m_view->RequestFrame();
    wxTheApp->ProcessIdle(); // begins the frame; the slow layers wait for their turns
    EXPECT_EQ(m_view->FramesDrawn(), before + 1);
    EXPECT_TRUE(m_view->Render());
    EXPECT_EQ(m_view->FramesDrawn(), before + 3);
    EXPECT_EQ(firedBefore, (std::vector<bool>{false, false}));
    timer.Stop();
}

TEST_F(GLScreenTest, AFrameInHandWhenTheViewIsHiddenWaitsAndEndsOnceItIsShownAgain)
{
    // The main window hides the globe's pane; a frame parted over turns cannot go on
    // without the view's context, so it waits, neither dropped nor begun again.
    StartConfig(CameraIni(LatLon{50, 8.5, 0}, 8000));
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    int slowDraws = 0;
    for (int i = 0; i < 2; ++i)
        m_view->Layers().Add(std::make_unique<SlowLayer>([&] { ++slowDraws; }));
    RunEventsFor(300); // any frame still owed
    const long before = m_view->FramesDrawn();
    slowDraws = 0;
    m_view->RequestFrame();
    // Turn by turn (each idle round one, however slow the machine) until the first
    // slow layer has drawn: the second waits for a later turn.
    for (int turn = 0; turn < 200 && slowDraws == 0; ++turn)
        wxTheApp->ProcessIdle();
    ASSERT_EQ(slowDraws, 1);

    m_view->Hide();
    RunEventsFor(300);
    EXPECT_EQ(slowDraws, 1);
    EXPECT_EQ(m_view->FramesDrawn(), before);
    EXPECT_FALSE(m_view->Render()) << "nothing is drawn hidden, not even on request";

    m_view->Show();
    ASSERT_TRUE(RunEventsUntil([&] { return m_view->FramesDrawn() > before; }, 5000, 10));
    EXPECT_EQ(slowDraws, 2) << "the frame in hand went on where it stopped";
    m_view->RequestFrame();
    EXPECT_TRUE(RunEventsUntil([&] { return m_view->FramesDrawn() > before + 1; }, 5000, 10));
}

TEST_F(GLScreenTest, ADragDrawsAtMostThirtyFramesASecondAndAHeldTurnKeepsTurning)
{
    StartConfig(CameraIni(LatLon{20, 10, 0}, 12000));
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    RunEventsFor(100);
    auto mouse = [this](wxEventType type, int x, int y, bool left, bool middle) {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.m_leftDown = left;
        event.m_middleDown = middle;
        m_view->GetEventHandler()->ProcessEvent(event);
    };
    // A motion every 4 ms over a fifth of a second: many requests, few frames.
    mouse(wxEVT_LEFT_DOWN, 400, 300, true, false);
    const int before = m_frames;
    const wxLongLong start = wxGetLocalTimeMillis();
    for (int i = 1; i <= 50; ++i)
    {
        mouse(wxEVT_MOTION, 400, 300 + i, true, false);
        RunEventsFor(4);
    }
    RunEventsFor(60);
    const double elapsed = (wxGetLocalTimeMillis() - start).ToDouble();
    const int dragFrames = m_frames - before;
    EXPECT_GE(dragFrames, 2);
    EXPECT_LE(dragFrames, elapsed / 33.0 + 2) << elapsed << " ms";
    EXPECT_GT(m_view->m_camera->m_latitude, 20.5);
    mouse(wxEVT_LEFT_UP, 400, 350, false, false);

    // The middle button held above where it went down turns the view on and on.
    const float pitch = m_view->m_pitch;
    mouse(wxEVT_MIDDLE_DOWN, 400, 300, false, true);
    mouse(wxEVT_MOTION, 400, 260, false, true);
    // Frame after frame with no further input (however slowly a busy machine draws them).
    const int turning = m_frames;
    EXPECT_TRUE(RunEventsUntil([&] { return m_frames >= turning + 4; }, 10000, 10));
    EXPECT_GT(m_view->m_pitch, pitch);
    mouse(wxEVT_MIDDLE_UP, 400, 260, false, false);
    RunEventsFor(100);
    const int released = m_frames;
    RunEventsFor(200);
    EXPECT_EQ(m_frames, released);
}

TEST_F(GLScreenTest, AScreenshotShowsTheSceneAsItIsNowAndLeavesClicksForTheNextFrame)
{
    StartConfig(CameraIni(CellCentre(false, 20, 40), 8000));
    OpenView();
    ASSERT_TRUE(DrawFrames(2));
    // Moved, and no frame drawn since: the picture is drawn for the screenshot and read
    // before it is swapped, not taken from what the last frame left behind.
    const LatLon north = CellCentre(false, 30, 40);
    m_view->SetView(north.latitude, north.longitude, 8000);
    m_view->m_doubleClickPending = true;
    const int before = m_frames;
    const wxImage shot = m_view->TakeScreenshot();
    ASSERT_TRUE(shot.IsOk());
    EXPECT_EQ(m_frames, before + 1);
    EXPECT_TRUE(m_view->m_doubleClickPending);
    // The frame asked for before the screenshot still comes, and picks.
    EXPECT_TRUE(NextFrameComes());
    EXPECT_FALSE(m_view->m_doubleClickPending);
    TempDir dir;
    ASSERT_TRUE(shot.SaveFile(dir.File("shot.png"), wxBITMAP_TYPE_PNG));
    const wxImage saved(dir.File("shot.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(saved.IsOk());
    EXPECT_EQ(Describe(CentreOf(saved)),
              Describe(wxColour(GlobeTestTextures::TileRed(30), GlobeTestTextures::TileGreen(40),
                                GlobeTestTextures::kTileBlue)));
}

TEST_F(GLScreenTest, AHiddenViewTakesNoScreenshotAndSaysWhyWithoutAnAssert)
{
    LogCapture log;
    StartConfig();
    OpenView();
    ASSERT_TRUE(DrawFrames(1));
    const int asserts = g_testAssertCount;
    // The pane closed, as the main window hides it, when the FTP upload's minute comes.
    m_view->Hide();
    EXPECT_FALSE(m_view->TakeScreenshot().IsOk());
    EXPECT_TRUE(
        log.Contains("Screenshot not taken: the globe view is hidden, so there is no picture to save or upload"));
    EXPECT_TRUE(m_view->OpenGlDescription().empty());
    m_view->Show();
    RunEventsFor(100);
    EXPECT_TRUE(m_view->TakeScreenshot().IsOk());
    // A view closed while hidden goes without one too.
    m_view->Hide();
    CloseView();
    EXPECT_EQ(g_testAssertCount, asserts);
    EXPECT_FALSE(log.Contains("Assert failed"));
}

TEST_F(GLScreenTest, MissingPictureShowsItsMessageAndEndsWithExitCodeOne)
{
    LogCapture log;
    StartConfig("", true);
    ASSERT_EQ(remove("textures/compass.png"), 0);
    OpenView();
    ASSERT_TRUE(RunEventsUntil([&] { return !m_end.Codes().empty(); }, 10000));
    EXPECT_EQ(m_end.Codes(), std::vector<int>{1});
    ASSERT_EQ(m_dialogs.m_shown.size(), 1u);
    EXPECT_EQ(m_dialogs.m_shown[0].first, "Message");
    EXPECT_EQ(m_dialogs.m_shown[0].second, "Failed to load resource image: textures/compass.png");
    EXPECT_TRUE(log.Contains("Loaded ARB occlusion testing extensions.") ||
                log.Contains("Could not load OpenGL ARB occlusion testing extensions."));
}

TEST_F(GLScreenTest, MissingTileConfigIsToldAndTheGlobeIsLeftOut)
{
    StartConfig("", true);
    ASSERT_EQ(remove("textures/tiles/config.txt"), 0);
    OpenView();
    ASSERT_TRUE(DrawFrames(2));
    EXPECT_TRUE(m_end.Codes().empty());
    ASSERT_EQ(m_dialogs.m_shown.size(), 1u);
    EXPECT_EQ(m_dialogs.m_shown[0].second, "Could not load texture config file.");
    // No surface: the star box shows through the middle.
    const wxImage shot = m_view->TakeScreenshot();
    EXPECT_NEAR(CentreOf(shot).Blue(), GlobeTestTextures::kStarBlue, 12);
}

TEST(GlobeProgramTest, MissingPictureEndsTheRealProgramWithExitCodeOne)
{
    TempDir dir;
    ASSERT_EQ(access(SkyloomProgramPath().c_str(), X_OK), 0) << "build the skyloom target first";
    GlobeTestTextures::Write(dir.Path(), 1, 2);
    ASSERT_EQ(remove(dir.File("textures/stars.jpg").c_str()), 0);
    dir.Write("config.ini", "FirstRun=0\nLastRunVersion=1.1.4\n");
    const FatalEnd end = RunProgramToFatalMessage(dir.Path(), "Failed to load resource image: textures/stars.jpg");
    EXPECT_TRUE(end.told) << end.log;
    ASSERT_TRUE(end.ended);
    EXPECT_TRUE(WIFEXITED(end.status) && WEXITSTATUS(end.status) == 1) << end.status;
    // The settings are still written and the session row has its end on the way out.
    EXPECT_NE(TempDir::Read(dir.File("config.ini")).find("CameraAltitude="), std::string::npos);
    const auto sessions = ReadFileRows(dir.File("Qelx.sqb"), "SELECT EndTime FROM Sessions;");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_FALSE(sessions[0][0].empty());
}

TEST_F(GLScreenTest, LabelsAndPointMarkersKeepTheirSizeInTheWindowOnAScaledDisplay)
{
    // Looking straight down at an aircraft without a track: a point marker in the middle
    // of the view, its callsign to the right of it. The screenshot is in the window's
    // pixels, which a display scaled by two draws with four viewport pixels each.
    const LatLon at = CellCentre(false, 20, 40);
    StartConfig(CameraIni(at, 8000) + "LabelsOn=1\nMarkerType=4\n");
    g_globalConfig->AircraftLabelFormatString = "#c";
    g_globalConfig->ADSBLevelColour = ConfigColour(255, 255, 255);
    g_globalConfig->ADSBTextColour = ConfigColour(255, 255, 0);
    StartSession();
    TestAircraft(AddPositionedAircraft(*m_session->m_aircraftList, 0x400001, at.latitude, at.longitude),
                 m_session->m_aircraftList->GetColumns())
        .Text(colCallsign, "HHHH")
        .Time(colLastUpdated, Clock::Now());
    OpenView();
    ASSERT_TRUE(DrawFrames(2));
    const wxImage shot = m_view->TakeScreenshot();
    ASSERT_EQ(shot.GetSize(), wxSize(800, 600));
    const char* scale = getenv("GDK_SCALE");
    EXPECT_TRUE(shot.SaveFile(wxString::Format(SKYLOOM_BINARY_DIR "/globe_ui_label_size_x%s.png", scale ? scale : "1"),
                              wxBITMAP_TYPE_PNG));
    auto near = [&shot](int x, int y, const wxColour& c) {
        return std::abs(shot.GetRed(x, y) - c.Red()) < 60 && std::abs(shot.GetGreen(x, y) - c.Green()) < 60 &&
               std::abs(shot.GetBlue(x, y) - c.Blue()) < 60;
    };
    // The label: capitals of a 12-pixel font, about 9 pixels high, from 3 pixels right
    // of the aircraft up from its height.
    int top = 600;
    int bottom = -1;
    for (int y = 300 - 40; y < 300 + 10; ++y)
        for (int x = 400 + 6; x < 400 + 80; ++x)
            if (near(x, y, wxColour(255, 255, 0)))
            {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, top) << "no label";
    EXPECT_GE(bottom - top + 1, 8) << "the label's capitals are drawn smaller than the window's text";
    EXPECT_LE(bottom - top + 1, 12);
    // The point marker: 8 pixels across.
    int across = 0;
    for (int x = 400 - 12; x <= 400 + 12; ++x)
        across += near(x, 300, wxColour(255, 255, 255));
    EXPECT_GE(across, 6) << "the marker is drawn smaller";
    EXPECT_LE(across, 11);
}
