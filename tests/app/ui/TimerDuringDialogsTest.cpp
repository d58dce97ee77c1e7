// Window tests of the heartbeat while a dialog that a tick asked for is open: the timer goes on, the feed keeps sending.
#include <gtest/gtest.h>

#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "app/CommandIds.h"
#include "app/FirstRunSetup.h"
#include "app/ui/ADSBListCtrl.h"
#include "app/ui/FrameFixture.h"
#include "browser/ui/AircraftViewer.h"
#include "globe/ui/GLScreen.h"
#include "support/LoopbackTcp.h"
#include "support/TestFeedPort.h"

namespace
{

// Ticks that must come while a dialog is open, and the least time it stays open.
constexpr int kTicksWhileOpen = 5;
constexpr auto kLeastOpen = std::chrono::milliseconds(1500);

// What the timer and the feed did while one dialog was open, and for how long.
struct WhileOpen
{
    int ticks = 0;
    size_t feedBytes = 0;
    double seconds = 0;

    // The heartbeat's 100 ms timer slips on a busy machine, but it does not stop: at
    // least a quarter of the ticks that the time held must have come.
    void ExpectTheTimerRan() const
    {
        EXPECT_GE(ticks, kTicksWhileOpen);
        EXPECT_GE(ticks, static_cast<int>(seconds * 10 / 4)) << "in " << seconds << " s";
        EXPECT_GT(feedBytes, 0u);
    }
};

// Looks at each modal dialog the window shows: while it is open (before it is
// answered) lets the events run for a while, counting the heartbeat's ticks and the
// feed's bytes, then answers it. Dialogs of no interest are answered at once.
class WatchDialogs : public wxModalDialogHook
{
public:
    WatchDialogs(const int& ticks, LoopbackClient& feed) : m_ticks(ticks), m_feed(feed) { Register(); }
    ~WatchDialogs() override { Unregister(); }

    int Enter(wxDialog* dialog) override
    {
        const std::string kind = KindOf(dialog);
        if (kind.empty() || m_seen.count(kind) != 0)
        {
            m_others.push_back(kind.empty() ? dialog->GetTitle().ToStdString() : kind);
            return wxID_CANCEL;
        }
        const int ticksBefore = m_ticks;
        m_feed.Drain();
        const size_t bytesBefore = m_feed.Received().size();
        // Dispatched in the running loop, not a nested one: a waiting loop outside
        // this dialog that ends meanwhile would otherwise end this wait instead. It
        // waits for the work (ticks, feed lines), however long a busy machine takes
        // to deliver it; a timer stopped by the dialog delivers none in 30 s.
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + std::chrono::seconds(30);
        for (auto now = start; now < end && (now - start < kLeastOpen || m_ticks - ticksBefore < kTicksWhileOpen ||
                                             m_feed.Received().size() == bytesBefore);
             now = std::chrono::steady_clock::now())
        {
            loop->DispatchTimeout(50);
            m_feed.Drain();
        }
        m_seen[kind] = {m_ticks - ticksBefore, m_feed.Received().size() - bytesBefore,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

    static std::string KindOf(wxDialog* dialog)
    {
        if (dialog->FindWindow("EditBoxStartBoxLatitude"))
            return "first-run setup";
        if (dynamic_cast<AircraftViewer*>(dialog))
            return "aircraft viewer";
        if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog))
        {
            const wxString text = message->GetMessage();
            if (text.StartsWith("Add alert for aircraft with hex:"))
                return "alert question";
            if (text == "Could not change reciever mode. Check log for more information")
                return "receiver mode message";
        }
        return std::string();
    }

    std::map<std::string, WhileOpen> m_seen;
    std::vector<std::string> m_others;

private:
    const int& m_ticks;
    LoopbackClient& m_feed;
};

class TimerDuringDialogs : public ::testing::Test, protected FrameHarness
{
protected:
    void TearDown() override { Stop(); }
};

} // namespace

// The first-run setup, the aircraft viewer from the grid's and the globe's Edit, the
// alert question from the globe's and the grid's Toggle Alert and a message box that a
// tick raises: the heartbeat ticks on and feed lines reach a client while each is open.
TEST_F(TimerDuringDialogs, TicksAndTheFeedGoOnWhileADialogIsOpen)
{
    Start();
    g_globalConfig->FirstRun = true; // the setup is asked for on the fourth tick
    int ticks = 0;
    m_frame->Bind(
        wxEVT_TIMER,
        [&ticks](wxTimerEvent& event) {
            ++ticks;
            event.Skip();
        },
        kIdHeartbeatTimer);
    LoopbackClient feed(TestFeedPort());
    ASSERT_TRUE(feed.Connected());
    WatchDialogs dialogs(ticks, feed);

    // Each step asks for its dialog the way the window's own handlers do; commands
    // arrive as queued events, as a menu's do.
    auto command = [](wxWindow* window, int id) { wxQueueEvent(window, new wxCommandEvent(wxEVT_MENU, id)); };
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"first-run setup", [] {}},
        {"aircraft viewer", [&] { command(m_frame->m_aircraftGrid, ADSBListCtrl::kIdEdit); }},
        {"alert question", [&] { command(m_frame->m_aircraftGrid, ADSBListCtrl::kIdToggleAlert); }},
        {"receiver mode message",
         [&] {
             // Fixed Site at 0, 0: the receiver is not asked, and the tick tells the user.
             g_globalConfig->ReceiverMode = 1;
             g_globalConfig->m_receiverLocationId = -1;
             g_globalConfig->m_applyReceiverMode = true;
         }},
    };
    for (const auto& [kind, ask] : steps)
    {
        SCOPED_TRACE(kind);
        ask();
        ASSERT_TRUE(RunEventsUntil([&] { return dialogs.m_seen.count(kind) == 1; }, 15000));
        dialogs.m_seen[kind].ExpectTheTimerRan();
    }

    // The globe's Radar Menu: its Edit asks the timer for the viewer, its Toggle Alert
    // asks in the globe's next frame.
    dialogs.m_seen.clear();
    for (const auto& [kind, id] : {std::pair{"aircraft viewer", GLScreen::kIdMenuEdit},
                                   std::pair{"alert question", GLScreen::kIdMenuToggleAlert}})
    {
        SCOPED_TRACE(std::string("Radar Menu: ") + kind);
        command(m_frame->m_globe, id);
        ASSERT_TRUE(RunEventsUntil([&] { return dialogs.m_seen.count(kind) == 1; }, 15000));
        dialogs.m_seen[kind].ExpectTheTimerRan();
    }
    EXPECT_FALSE(m_frame->m_heartbeat.IsTickRunning());
}
