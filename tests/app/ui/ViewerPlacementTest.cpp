// Window test of where the aircraft viewer opens from the grid's and the globe's Edit, under a window manager.
#include <gtest/gtest.h>

#include <wx/modalhook.h>
#include <wx/evtloop.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/ui/ADSBListCtrl.h"
#include "app/ui/FrameFixture.h"
#include "browser/ui/AircraftViewer.h"
#include "globe/ui/GLScreen.h"
#include "support/EventLoopWait.h"
// Last: X11's macros clash with names above.
#include "support/ScreenWithWindowManager.h"
#include "support/XWindowTitled.h"

namespace
{

// Where the viewer stood once it had been on screen for a while (the manager maps it
// and may move it after the toolkit shows it); then closes it. It is shown as the
// modal road shows it, but the events run in the loop that runs: the test's waiting
// loop, which the heartbeat's tick opened it in, would otherwise end the dialog's.
class WatchViewer : public wxModalDialogHook
{
public:
    WatchViewer() { Register(); }
    ~WatchViewer() override { Unregister(); }

    int Enter(wxDialog* dialog) override
    {
        if (!dynamic_cast<AircraftViewer*>(dialog) || m_place)
            return wxID_CANCEL;
        dialog->Show();
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::optional<std::chrono::steady_clock::time_point> shownAt;
        for (auto now = std::chrono::steady_clock::now();
             now < end && !(shownAt && now - *shownAt > std::chrono::milliseconds(1500));
             now = std::chrono::steady_clock::now())
        {
            loop->DispatchTimeout(50);
            if (!shownAt && dialog->IsShownOnScreen())
                shownAt = std::chrono::steady_clock::now();
        }
        if (shownAt)
            m_place = FrameOnScreen(dialog->GetTitle().ToStdString());
        dialog->Hide();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

    std::optional<wxRect> m_place;
};

class ViewerPlacement : public ::testing::Test, protected FrameHarness
{
protected:
    void TearDown() override { Stop(); }
};

} // namespace

// Over a maximised main window, openbox maps a dialog that the timer opens at the
// screen's top-left corner unless the program places it: the viewer from the grid's
// and the globe's Edit opens over the middle of the main window, as from the search.
TEST_F(ViewerPlacement, TheViewerFromAnEditOpensOverTheMiddleOfTheMainWindow)
{
    if (!ScreenWithWindowManager::WindowManagerInstalled())
        GTEST_SKIP() << ScreenWithWindowManager::kWindowManager << " is not installed (scripts/setup.sh installs it)";
    const auto manager = ScreenWithWindowManager::OnTestDisplay();
    ASSERT_TRUE(manager.Ready()) << "no display, or the window manager did not come up";

    Start();
    ASSERT_TRUE(RunEventsUntil([&] { return m_frame->m_aircraftGrid->GetNumberRows() > 0; }, 30000))
        << "no aircraft from the simulated receiver";
    // Settled: maximised by the manager, the grid showing its rows.
    RunEventsFor(1000);
    ASSERT_TRUE(m_frame->IsMaximized());
    const wxRect main = FrameOnScreen(m_frame->GetTitle().ToStdString());

    // The grid's Edit and the globe's Radar Menu Edit both leave the opening to the timer.
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"the grid's Edit",
         [&] {
             m_frame->m_aircraftGrid->SetGridCursor(0, 1);
             wxQueueEvent(m_frame->m_aircraftGrid, new wxCommandEvent(wxEVT_MENU, ADSBListCtrl::kIdEdit));
         }},
        {"the globe's Edit",
         [&] { wxQueueEvent(m_frame->m_globe, new wxCommandEvent(wxEVT_MENU, GLScreen::kIdMenuEdit)); }},
    };
    for (const auto& [road, open] : roads)
    {
        SCOPED_TRACE(road);
        WatchViewer viewer;
        open();
        ASSERT_TRUE(RunEventsUntil([&] { return viewer.m_place.has_value(); }, 30000)) << "the viewer did not open";
        const wxRect place = *viewer.m_place;
        const wxPoint mainCentre(main.x + main.width / 2, main.y + main.height / 2);
        const wxPoint centre(place.x + place.width / 2, place.y + place.height / 2);
        // Both are the frames the screen shows, the manager's borders included: the
        // corner is hundreds of pixels away, a title bar's height twenty.
        EXPECT_NEAR(centre.x, mainCentre.x, 6)
            << "viewer at " << place.x << "," << place.y << " " << place.width << " x " << place.height << " over "
            << main.x << "," << main.y << " " << main.width << " x " << main.height;
        EXPECT_NEAR(centre.y, mainCentre.y, 6);
    }
}
