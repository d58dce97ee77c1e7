// Tests of the alert notice window, its closing, the taskbar request and real alerts end to end.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "model/AircraftAlerts.h"
#include "model/ui/ModelWindowServices.h"
#include "model/ui/WindowAlertNotifier.h"
#include "support/ScreenCapture.h"
#include "support/TempDir.h"
// Last: X11's macros clash with names above.
#include "support/ScreenWithWindowManager.h"

namespace
{

// Runs the event loop until the condition holds or the time is up.
bool PumpUntil(const std::function<bool()>& done, int milliseconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end)
    {
        wxTheApp->Yield(true);
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    wxTheApp->Yield(true);
    return done();
}

// The main window stand-in: counts the taskbar requests it gets.
class TestFrame : public wxFrame
{
public:
    TestFrame() : wxFrame(nullptr, wxID_ANY, "main", wxPoint(10, 10), wxSize(300, 200)) {}
    void RequestUserAttention(int flags) override
    {
        ++m_requests;
        m_lastFlags = flags;
        wxFrame::RequestUserAttention(flags);
    }
    int m_requests = 0;
    int m_lastFlags = 0;
};

class NoticeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new TestFrame;
        m_frame->Show();
        PumpUntil([] { return false; }, 50);
    }
    void TearDown() override
    {
        m_frame->Destroy();
        PumpUntil([] { return false; }, 20);
    }

    TestFrame* m_frame = nullptr;
    // The program raises alerts from inside its main loop; the framework relies on one.
    wxGUIEventLoop m_loop;
    wxEventLoopActivator m_active{&m_loop};
};

// The notice at its corner, with its three lines whole in what the screen shows.
void ExpectNoticeWholeAtItsCorner(TestFrame* frame, const std::string& shotName)
{
    WindowAlertNotifier notifier(frame);
    notifier.ShowNotice("Found Hex Code:", "3C4A21", "G-EZUA EZY12AB");
    AlertDialog* notice = notifier.GetNotice();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return notice->IsShownOnScreen(); }, 2000));
    // A window manager maps it after the toolkit shows it, and may move it.
    PumpUntil([] { return false; }, 500);
    const wxRect display = wxDisplay(0u).GetGeometry();
    // Its right and bottom edges stand where a notice of the default size has them.
    EXPECT_TRUE(PumpUntil(
        [&] { return notice->GetScreenRect().GetBottomRight() == display.GetBottomRight() - wxPoint(51, 101); }, 2000))
        << notice->GetScreenRect().GetRight() << "," << notice->GetScreenRect().GetBottom();
    std::vector<wxRect> lines;
    for (wxWindow* child : notice->GetChildren())
        if (auto* text = wxDynamicCast(child, wxStaticText))
        {
            const wxRect area = text->GetRect();
            const wxSize needed = text->GetBestSize();
            EXPECT_GE(area.height, needed.y) << text->GetLabel();
            EXPECT_GE(area.width, needed.x) << text->GetLabel();
            EXPECT_TRUE(wxRect(notice->GetClientSize()).Contains(area)) << text->GetLabel();
            lines.push_back(area);
        }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_LE(lines[0].GetBottom(), lines[1].GetTop());
    EXPECT_LE(lines[1].GetBottom(), lines[2].GetTop());

    // On the screen (the server's pixels, more of them on a scaled display): three bands
    // of dark text on the red, the third (capitals and digits) as high as the second. A
    // frame drawn over the notice, or a notice cut short, shows other bands.
    PumpUntil([] { return false; }, 200);
    const double scale = notice->GetContentScaleFactor();
    const wxRect area = notice->GetScreenRect();
    const wxImage shot = CaptureScreen(wxRect(wxRound(area.x * scale), wxRound(area.y * scale),
                                              wxRound(area.width * scale), wxRound(area.height * scale)));
    ASSERT_TRUE(shot.IsOk());
    wxInitAllImageHandlers();
    EXPECT_TRUE(shot.SaveFile(wxString::Format(SKYLOOM_BINARY_DIR "/model_ui_%s_x%g.png", shotName.c_str(), scale),
                              wxBITMAP_TYPE_PNG));
    std::vector<std::pair<int, int>> bands; // first and last row with text
    for (int y = 0; y < shot.GetHeight(); ++y)
    {
        bool text = false;
        for (int x = 0; x < shot.GetWidth() && !text; ++x)
            text = shot.GetRed(x, y) < 128;
        if (text && (bands.empty() || bands.back().second < y - 1))
            bands.emplace_back(y, y);
        else if (text)
            bands.back().second = y;
    }
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_GE(bands[2].second - bands[2].first, bands[1].second - bands[1].first) << "the third line is cut";
    EXPECT_LT(bands[2].second, shot.GetHeight() - 2);
}

TEST(NoticePositionTest, StandsFiftyOneAndAHundredAndOnePixelsFromTheCorner)
{
    EXPECT_EQ(WindowAlertNotifier::NoticePosition(wxRect(0, 0, 1920, 1080)), wxPoint(1669, 909));
    EXPECT_EQ(WindowAlertNotifier::NoticePosition(wxRect(100, 50, 1280, 1024)), wxPoint(1129, 903));
}

TEST_F(NoticeTest, TheNoticeIsARedBoxWithThreeLinesAtTheBottomRight)
{
    WindowAlertNotifier notifier(m_frame);
    notifier.ShowNotice("Found Hex Code:", "3C4A21", "D-ABCD DLH123");
    AlertDialog* notice = notifier.GetNotice();
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return notice->IsShownOnScreen(); }, 2000));

    wxRect display = wxDisplay(0u).GetGeometry();
    wxPoint expected(display.x + display.width - 251, display.y + display.height - 171);
    EXPECT_TRUE(PumpUntil([&] { return notice->GetScreenPosition() == expected; }, 2000))
        << notice->GetScreenPosition().x << "," << notice->GetScreenPosition().y << " pos " << notice->GetPosition().x
        << "," << notice->GetPosition().y << " display " << display.width << "x" << display.height;
    EXPECT_EQ(notice->GetSize(), wxSize(200, 70));
    EXPECT_EQ(notice->GetBackgroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(notice->GetParent(), m_frame);
    EXPECT_TRUE(notice->HasFlag(wxSTAY_ON_TOP));
    EXPECT_FALSE(notice->HasFlag(wxCAPTION));

    std::vector<wxString> texts;
    std::vector<int> tops;
    for (wxWindow* child : notice->GetChildren())
        if (auto* text = wxDynamicCast(child, wxStaticText))
        {
            texts.push_back(text->GetLabel());
            tops.push_back(text->GetPosition().y);
        }
    EXPECT_EQ(texts, (std::vector<wxString>{"Found Hex Code:", "3C4A21", "D-ABCD DLH123"}));
    EXPECT_EQ(tops, (std::vector<int>{5, 25, 45}));
}

TEST_F(NoticeTest, EveryLineShowsWholeInTheFontOfTheDisplay)
{
    // Run on a display scaled by two too, where the window's texts are twice as large.
    ExpectNoticeWholeAtItsCorner(m_frame, "alert_notice");
}

// As on a user's desktop: a window manager frames the windows it maps, and takes the
// frame out of a size set on the whole window. The notice has no frame, and its size
// is that of what it holds.
TEST_F(NoticeTest, UnderAWindowManagerEveryLineShowsWhole)
{
    if (!ScreenWithWindowManager::WindowManagerInstalled())
        GTEST_SKIP() << ScreenWithWindowManager::kWindowManager << " is not installed (scripts/setup.sh installs it)";
    const auto manager = ScreenWithWindowManager::OnTestDisplay();
    ASSERT_TRUE(manager.Ready()) << "no display, or the window manager did not come up";
    ExpectNoticeWholeAtItsCorner(m_frame, "alert_notice_managed");
}

TEST_F(NoticeTest, ASecondAlertReplacesTheNoticeStillShown)
{
    WindowAlertNotifier notifier(m_frame);
    notifier.ShowNotice("a", "b", "c");
    wxWeakRef<AlertDialog> first = notifier.GetNotice();
    notifier.ShowNotice("d", "e", "f");
    EXPECT_NE(notifier.GetNotice(), first.get());
    EXPECT_TRUE(PumpUntil([&] { return first.get() == nullptr; }, 2000));
    ASSERT_NE(notifier.GetNotice(), nullptr);
    EXPECT_TRUE(notifier.GetNotice()->IsShown());
}

TEST_F(NoticeTest, TheTimerClosesAndDestroysTheNotice)
{
    // One second instead of ten keeps the test short; the delay itself is checked in the core tests.
    zrAlerts alerts(m_frame, wxString(), 1, std::make_unique<WindowAlertNotifier>(m_frame));
    auto* notifier = static_cast<WindowAlertNotifier*>(alerts.GetNotifier());
    auto start = std::chrono::steady_clock::now();
    alerts.ShowAlert("Found Hex Code:", "3C4A21", "");
    wxWeakRef<AlertDialog> notice = notifier->GetNotice();
    ASSERT_TRUE(notice.get() != nullptr);
    EXPECT_TRUE(alerts.IsRunning());
    EXPECT_TRUE(PumpUntil([&] { return notice.get() == nullptr; }, 5000));
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(900));
    EXPECT_EQ(notifier->GetNotice(), nullptr);
}

TEST_F(NoticeTest, AClickOnTheNoticeOrItsTextClosesIt)
{
    WindowAlertNotifier notifier(m_frame);
    for (int y : {62, 30}) // the bare background, then the middle line's text
    {
        notifier.ShowNotice("Found Hex Code:", "3C4A21", "x");
        AlertDialog* notice = notifier.GetNotice();
        ASSERT_TRUE(PumpUntil([&] { return notice->IsShownOnScreen(); }, 2000));
        PumpUntil([] { return false; }, 100);
        wxUIActionSimulator sim;
        sim.MouseMove(notice->GetScreenPosition() + wxPoint(100, y));
        PumpUntil([] { return false; }, 50);
        sim.MouseClick();
        EXPECT_TRUE(PumpUntil([&] { return !notice->IsShown(); }, 3000)) << "click at y " << y;
    }
}

TEST_F(NoticeTest, TheTaskbarRequestGoesToTheTopLevelWindow)
{
    auto* panel = new wxWindow(m_frame, wxID_ANY);
    WindowAlertNotifier notifier(panel);
    notifier.FlashTaskbar();
    EXPECT_EQ(m_frame->m_requests, 1);
    EXPECT_EQ(m_frame->m_lastFlags, wxUSER_ATTENTION_INFO);

    WindowAlertNotifier orphan(nullptr);
    orphan.FlashTaskbar(); // no window: nothing to flash, no crash
    orphan.ShowNotice("a", "b", "c");
    EXPECT_NE(orphan.GetNotice(), nullptr);
}

TEST_F(NoticeTest, ANoticeOfADestroyedMainWindowIsNotTouchedAgain)
{
    auto* other = new TestFrame;
    auto notifier = std::make_unique<WindowAlertNotifier>(other);
    notifier->ShowNotice("a", "b", "c");
    other->Destroy(); // takes its child, the notice, with it
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(notifier->GetNotice(), nullptr);
    notifier->FlashTaskbar();
    notifier.reset();
}

// The whole road in the program's set-up: an alert added, saved, loaded again fires
// with a real notice and a taskbar request, and the options are honoured.
TEST_F(NoticeTest, AnAlertAddedSavedAndLoadedAgainFires)
{
    TempDir dir;
    ScopedWorkingDir cwd(dir.Path());
    dir.Write("alerts/.keep", "");
    InstallModelWindowServices();
    {
        AircraftAlerts alerts(m_frame, "alerts/HexAlerts.txt", wxString());
        EXPECT_TRUE(alerts.AddAlert(2, "3C4A21"));
    }
    EXPECT_EQ(TempDir::Read(dir.File("alerts/HexAlerts.txt")), "2_3C4A21\r\n");
    {
        AircraftAlerts alerts(m_frame, "alerts/HexAlerts.txt", wxString());
        auto* notifier = dynamic_cast<WindowAlertNotifier*>(alerts.GetNotifier());
        ASSERT_NE(notifier, nullptr);
        alerts.TriggerAlert(2, "3C4A22", "Found Hex Code:", "");
        EXPECT_EQ(notifier->GetNotice(), nullptr);
        EXPECT_EQ(m_frame->m_requests, 0);

        alerts.TriggerAlert(2, "3C4A21", "Found Hex Code:", "D-ABCD DLH123");
        ASSERT_NE(notifier->GetNotice(), nullptr);
        EXPECT_TRUE(notifier->GetNotice()->IsShown());
        EXPECT_EQ(m_frame->m_requests, 1);
        EXPECT_EQ(alerts.GetInterval(), 10000);
    }
    RemoveModelWindowServices();
}

} // namespace
