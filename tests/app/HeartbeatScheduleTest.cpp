// Tests of the heartbeat schedule: tick numbers of each cycle, order of work and flags, re-entry.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/HeartbeatActions.h"
#include "app/HeartbeatSchedule.h"
#include "app/HeartbeatTexts.h"
#include "log/ProgramLog.h"
#include "config/Location.h"
#include "model/AircraftRecord.h"
#include "session/HeartbeatSession.h"
#include "support/ConfigFixture.h"
#include "support/FilePermissions.h"
#include "support/TestLog.h"

namespace
{

// Records every call of the window and of the session by name, in one order; some
// answers and hooks are settable per test.
class RecordingActions : public HeartbeatActions, public HeartbeatSession
{
public:
    // Record() appends each call here in order, so one vector interleaves window and session
    // calls. A test can then compare the whole order of a tick across both interfaces.
    std::vector<std::string> m_calls;
    // The same calls by name, each with the value of m_tick at that moment. A call made twice
    // within one tick puts the number in twice, as ResyncAircraftGrid does on tick 9.
    std::map<std::string, std::vector<int>> m_ticksOf;
    // Moved by the test, not by the schedule. Ticks that a hook nests by calling OnTick() directly
    // are recorded under the number of the tick around them, and tests that drive a schedule of
    // their own leave it at 0 unless they set it.
    int m_tick = 0;
    bool m_sendOk = true;
    bool m_splash = true;
    bool m_modeACShown = false;
    bool m_networkShown = false;
    // Three answers are possible here: a registration, an empty string for an aircraft that has
    // none, and no value when nothing is selected. The photo search treats the last two
    // differently.
    std::optional<wxString> m_registration;
    wxString m_photoRegistration;
    int m_live = 0, m_positioned = 0, m_network = 0;
    std::vector<wxString> m_status = std::vector<wxString>(3);
    std::vector<wxString> m_feedSent;
    std::vector<int> m_marks;
    std::vector<std::pair<wxString, wxString>> m_messages;
    std::vector<AircraftRecord> m_networkRecords;
    std::vector<FtpUploadRequest> m_uploads;
    wxArrayString m_waypoints;
    wxString m_searched;
    wxString m_flightLogProblem;
    // Runs inside the named action (to nest ticks, or look at flags mid-work).
    std::map<std::string, std::function<void()>> m_hooks;

    // The call is logged before its hook runs, so a hook that asks for Ticks() of its own action
    // already finds itself counted: the first run sees a size of 1. A hook may call OnTick() and
    // so come back in here; the map's iterator stays valid while nested calls add other names.
    void Record(const std::string& name)
    {
        m_calls.push_back(name);
        m_ticksOf[name].push_back(m_tick);
        auto hook = m_hooks.find(name);
        if (hook != m_hooks.end())
            hook->second();
    }
    // Looks up with operator[], so a name that was not recorded gives an empty list and tests can
    // compare without checking first. The lookup may insert an entry, which is why the method is
    // not const.
    std::vector<int> Ticks(const std::string& name) { return m_ticksOf[name]; }

    // The hex code becomes part of the recorded name, so hooks and Ticks() have to ask for the
    // full text, such as "OpenAircraftViewer:4CA3F1".
    void OpenAircraftViewer(const wxString& hex) override { Record("OpenAircraftViewer:" + hex.ToStdString()); }
    void SetWaypointChoices(const wxArrayString& entries) override
    {
        m_waypoints = entries;
        Record("SetWaypointChoices");
    }
    void ApplyListColours() override { Record("ApplyListColours"); }
    // The answer is read after the hook has run, so ticks nested in the sending happen before the
    // schedule learns whether it succeeded.
    bool SendHomePosition() override
    {
        Record("SendHomePosition");
        return m_sendOk;
    }
    void MarkReceiverMode(int mode) override
    {
        m_marks.push_back(mode);
        Record("MarkReceiverMode");
    }
    wxString ReceiverPortName() const override { return "COM4"; }
    void ShowMessage(const wxString& text, const wxString& caption) override
    {
        m_messages.emplace_back(text, caption);
        Record("ShowMessage");
    }
    void ClearAircraftList() override { Record("ClearAircraftList"); }
    void ResyncGrid(MainGrid grid) override
    {
        // Indexed by the value of MainGrid, so the names must stand in the order of that enum. A
        // reordered enum would still compile and record the calls under each other's names.
        static const char* const names[kMainGridCount] = {"ResyncAircraftGrid", "ResyncNetworkGrid",
                                                          "ResyncModeACGrid"};
        Record(names[static_cast<int>(grid)]);
    }
    bool IsGridShown(MainGrid grid) override
    {
        return grid == MainGrid::Network ? m_networkShown : grid == MainGrid::ModeAC ? m_modeACShown : true;
    }
    void RefreshAircraftGrid() override { Record("RefreshAircraftGrid"); }
    void ReloadColumnOrder() override { Record("ReloadColumnOrder"); }
    void RestoreColumnWidths() override { Record("RestoreColumnWidths"); }
    void RunFirstRunSetup() override { Record("RunFirstRunSetup"); }
    void RefreshLogPane() override { Record("RefreshLogPane"); }
    bool DestroySplash() override
    {
        // Only the call that really closes the splash is recorded and answered with true; later
        // calls return false and leave no trace. A tick list of {4} therefore tells when the
        // splash went, not how often its closing was asked for.
        const bool was = m_splash;
        m_splash = false;
        if (was)
            Record("DestroySplash");
        return was;
    }
    void ReconnectReceiver() override { Record("ReconnectReceiver"); }
    bool m_reconnecting = false;
    bool IsReconnecting() const override { return m_reconnecting; }
    // The next this many polls each stop at their bound with messages left.
    int m_pollsLeavingMessages = 0;
    bool m_messagesLeft = false;
    // The bound each poll was asked for, in order.
    std::vector<PollBound> m_pollBounds;
    void PollReceiver(PollBound bound) override
    {
        m_pollBounds.push_back(bound);
        // The answer is settled before the hook runs, so nested ticks already see it. The test is
        // made before the count goes down: with 8 set, eight polls leave messages and the ninth
        // reports none.
        m_messagesLeft = m_pollsLeavingMessages > 0;
        if (m_messagesLeft)
            --m_pollsLeavingMessages;
        Record("PollReceiver");
    }
    bool MessagesLeft() const override { return m_messagesLeft; }
    // Every tick of the main phase: kept out of the call lists, whose order it
    // does not change.
    void ReadReceiver() override { m_ticksOf["ReadReceiver"].push_back(m_tick); }
    void ExpireModeAC() override { Record("ExpireModeAC"); }
    void FillNetworkFromHexDatabase() override { Record("FillNetworkFromHexDatabase"); }
    void AddNetworkRecord(const AircraftRecord& record) override
    {
        m_networkRecords.push_back(record);
        Record("AddNetworkRecord");
    }
    void UpdateNetworkTrails() override { Record("UpdateNetworkTrails"); }
    void MaintainLiveList() override { Record("MaintainLiveList"); }
    void MaintainNetworkList() override { Record("MaintainNetworkList"); }
    // The minute's save and the next this many of its continuations each stop at
    // their bound with aircraft left.
    int m_savesLeavingAircraft = 0;
    bool m_aircraftLeft = false;
    void SaveAllAircraft() override
    {
        // The minute's save looks at the count without lowering it; only the continuations lower
        // it.
        m_aircraftLeft = m_savesLeavingAircraft > 0;
        Record("SaveAllAircraft");
    }
    bool AircraftLeftToSave() const override { return m_aircraftLeft; }
    void SaveAircraftLeft() override
    {
        // Lowered first, then compared. With 3 set, the save of tick 589 leaves aircraft, ticks
        // 590 and 591 bring the count to 2 and 1 and leave some too, and tick 592 brings it to 0
        // and ends the save.
        m_aircraftLeft = --m_savesLeavingAircraft > 0;
        Record("SaveAircraftLeft");
    }
    int CountLiveAircraft() const override { return m_live; }
    int CountPositionedAircraft() const override { return m_positioned; }
    int CountNetworkAircraft() const override { return m_network; }
    wxString FlightLogWriteProblem() const override { return m_flightLogProblem; }
    void SendFeedLine(const wxString& line) override
    {
        m_feedSent.push_back(line);
        Record("SendFeedLine");
    }
    void ServiceFeed() override { Record("ServiceFeed"); }
    void UploadSharedPositions() override { Record("UploadSharedPositions"); }
    void StartFtpUpload(const FtpUploadRequest& request) override
    {
        m_uploads.push_back(request);
        Record("StartFtpUpload");
    }
    // The hex code asked for is ignored: whatever aircraft is selected, the answer is the one the
    // test has set.
    std::optional<wxString> FindRegistration(const wxString&) const override { return m_registration; }
    wxString PhotoRegistration() override { return m_photoRegistration; }
    void SearchForImages(const wxString& registration) override
    {
        m_searched = registration;
        Record("SearchForImages");
    }
    void UpdatePicture() override { Record("UpdatePicture"); }
    void SetStatusText(const wxString& text, int field) override
    {
        // at() throws for a field outside the three, so an unexpected field number ends the test
        // instead of writing past the vector.
        m_status.at(field) = text;
        Record("SetStatusText");
    }
};

// Drives one schedule tick by tick without a timer. A test sets flags in Config() or answers in
// m_actions, runs to the tick before the one of interest, and then compares the calls of that tick
// or the tick numbers gathered under a name.
class HeartbeatScheduleTest : public ConfigFixture
{
protected:
    // One recorder serves as both window and session, which puts their calls into one order. The
    // three settings below are put to rest so that the first ticks hold only work the test asks
    // for; g_logChanged is a global and would otherwise carry over from the test before.
    HeartbeatScheduleTest() : m_schedule(m_actions, m_actions, Config())
    {
        Config().FirstRun = false;
        Config().m_locationsChanged = false;
        g_logChanged = 0;
    }
    // Runs ticks up to and including the given tick number.
    void RunTo(int tick)
    {
        // The number goes up before OnTick(), so calls are recorded under the tick that makes
        // them. If the given tick has been reached already, nothing runs.
        while (m_actions.m_tick < tick)
        {
            ++m_actions.m_tick;
            m_schedule.OnTick();
        }
    }
    // The calls made during the next tick.
    std::vector<std::string> NextTickCalls()
    {
        // A position is kept rather than an iterator, because the calls recorded during the tick
        // can make the vector reallocate. Calls of ticks nested by a hook are part of the result.
        const size_t start = m_actions.m_calls.size();
        RunTo(m_actions.m_tick + 1);
        return {m_actions.m_calls.begin() + static_cast<std::ptrdiff_t>(start), m_actions.m_calls.end()};
    }
    // The last tick is included only if the series hits it: Every(9, 6, 40) gives 9, 15, 21, 27,
    // 33 and 39.
    static std::vector<int> Every(int first, int period, int last)
    {
        std::vector<int> ticks;
        for (int t = first; t <= last; t += period)
            ticks.push_back(t);
        return ticks;
    }

    // Must stay declared before m_schedule, which is constructed with it: members are built in
    // this order and destroyed in reverse, so the recorder outlives the schedule.
    RecordingActions m_actions;
    HeartbeatSchedule m_schedule;
};

// Start-up takes ticks 1 to 4, and the cycles then start at different ticks and keep their own
// periods, so they can meet. Tick 609 is both a fast cycle (9 + 100 * 6) and a refresh cycle (104
// + 5 * 101) and does the maintenance twice, which is why only the number of MaintainLiveList
// calls is compared: 666 + 39 up to tick 4000.
TEST_F(HeartbeatScheduleTest, CyclesRunOnTheirTicksOverThousandsOfTicks)
{
    Config().SharingEnabled = true;
    RunTo(4000);
    EXPECT_EQ(m_actions.Ticks("PollReceiver"), Every(9, 6, 4000));
    EXPECT_EQ(m_actions.Ticks("ExpireModeAC"), Every(104, 101, 4000));
    EXPECT_EQ(m_actions.Ticks("UploadSharedPositions"), Every(99, 101, 4000));
    EXPECT_EQ(m_actions.Ticks("SaveAllAircraft"), Every(589, 601, 4000));
    EXPECT_EQ(m_actions.Ticks("ServiceFeed"), Every(1, 1, 4000));
    EXPECT_EQ(m_actions.Ticks("ReadReceiver"), Every(4, 1, 4000));
    // Maintenance runs in every fast cycle and again in every refresh cycle.
    EXPECT_EQ(m_actions.Ticks("MaintainLiveList").size(), Every(9, 6, 4000).size() + Every(104, 101, 4000).size());
    EXPECT_EQ(m_schedule.m_startupTicks, HeartbeatSchedule::kStartupDone);
}

// The flags differ in when they are served during start-up: the grid's is handled on the very
// first tick, the log's has to wait for the fourth. That fourth tick also runs the first-run setup
// and closes the splash, in the order of the list, and neither comes again in 2000 ticks.
TEST_F(HeartbeatScheduleTest, StartUpTicksRunOnlyFlagsAndTheFourthFinishesStartUp)
{
    Config().FirstRun = true;
    g_logChanged = 1;
    Config().m_refreshAircraftGrid = true;
    EXPECT_EQ(NextTickCalls(), (std::vector<std::string>{"ResyncAircraftGrid", "ServiceFeed"}));
    // Set again so that ticks 2 and 3 also have a log repaint waiting. Their lists show that
    // start-up leaves it alone until tick 4.
    g_logChanged = 1;
    EXPECT_EQ(NextTickCalls(), std::vector<std::string>{"ServiceFeed"});
    EXPECT_EQ(NextTickCalls(), std::vector<std::string>{"ServiceFeed"});
    EXPECT_EQ(NextTickCalls(), (std::vector<std::string>{"RefreshAircraftGrid", "RunFirstRunSetup", "RefreshLogPane",
                                                         "DestroySplash", "ServiceFeed"}));
    EXPECT_TRUE(m_schedule.IsInMainPhase());
    RunTo(2000);
    EXPECT_EQ(m_actions.Ticks("RunFirstRunSetup"), std::vector<int>{4});
    EXPECT_EQ(m_actions.Ticks("DestroySplash"), std::vector<int>{4});
    EXPECT_TRUE(m_actions.m_messages.empty());
}

TEST_F(HeartbeatScheduleTest, FastCycleRunsItsStepsInOrder)
{
    // These settings bring in the optional steps of the cycle. They are made before the first tick
    // and yet show up only on tick 9, because the fast cycle alone looks at them.
    Config().SharingEnabled = true;
    Config().m_networkRecordsReady = true;
    Config().m_incomingNetworkRecords.push_back(std::make_shared<AircraftRecord>());
    Config().m_feedLines.Add("MSG,1");
    Config().m_columnsChanged = true;
    m_actions.m_modeACShown = true;
    m_actions.m_registration = wxString("G-ABCD");
    RunTo(8);
    // The order carries meaning: waiting feed lines go out before the poll can queue new ones, the
    // lists are maintained after the poll has changed them, and the grids are resynced from the
    // maintained lists. The new registration adds SearchForImages and the second
    // ResyncAircraftGrid; the changed columns add the steps from ClearAircraftList to
    // RestoreColumnWidths.
    EXPECT_EQ(NextTickCalls(), (std::vector<std::string>{"ReconnectReceiver",  "FillNetworkFromHexDatabase",
                                                         "AddNetworkRecord",   "UpdateNetworkTrails",
                                                         "SendFeedLine",       "PollReceiver",
                                                         "MaintainLiveList",   "MaintainNetworkList",
                                                         "ResyncAircraftGrid", "ResyncNetworkGrid",
                                                         "ResyncModeACGrid",   "SearchForImages",
                                                         "ResyncAircraftGrid", "UpdatePicture",
                                                         "SetStatusText",      "SetStatusText",
                                                         "SetStatusText",      "ClearAircraftList",
                                                         "ResyncAircraftGrid", "RefreshAircraftGrid",
                                                         "ReloadColumnOrder",  "RestoreColumnWidths",
                                                         "ServiceFeed"}));
    EXPECT_FALSE(Config().m_columnsChanged);
    EXPECT_FALSE(Config().m_networkRecordsReady);
    // Without the flags and with the Mode-A/C pane hidden the cycle is shorter.
    m_actions.m_modeACShown = false;
    m_actions.m_registration.reset();
    RunTo(14);
    // Only the Mode-A/C grid drops out with its pane. ResyncNetworkGrid stays in both lists
    // although m_networkShown is false throughout this test.
    EXPECT_EQ(NextTickCalls(), (std::vector<std::string>{
                                   "ReconnectReceiver", "FillNetworkFromHexDatabase", "PollReceiver",
                                   "MaintainLiveList", "MaintainNetworkList", "ResyncAircraftGrid", "ResyncNetworkGrid",
                                   "UpdatePicture", "SetStatusText", "SetStatusText", "SetStatusText", "ServiceFeed"}));
}

TEST_F(HeartbeatScheduleTest, RefreshSharingAndMinuteCyclesRunTheirSteps)
{
    Config().SharingEnabled = true;
    m_actions.m_networkShown = true;
    RunTo(98);
    // Tick 99 is also a fast-cycle tick; the sharing cycle comes after it.
    const std::vector<std::string> tick99 = NextTickCalls();
    // Only the last two calls are compared, since the steps of the fast cycle stand before them:
    // 99 is 9 + 15 * 6.
    EXPECT_EQ(std::vector<std::string>(tick99.end() - 2, tick99.end()),
              (std::vector<std::string>{"UploadSharedPositions", "ServiceFeed"}));
    // Tick 104 is no fast-cycle tick, so its list shows the refresh cycle alone. Tick 105 is one
    // again (9 + 16 * 6), which is why only its first call is looked at: the log repaint comes
    // ahead of the cycle.
    RunTo(103);
    EXPECT_EQ(NextTickCalls(), (std::vector<std::string>{"ResyncNetworkGrid", "MaintainLiveList", "MaintainNetworkList",
                                                         "ExpireModeAC", "ResyncAircraftGrid", "ServiceFeed"}));
    // The refresh cycle asks for a log repaint on the next tick.
    EXPECT_EQ(NextTickCalls().front(), "RefreshLogPane");
    RunTo(588);
    // Tick 589 belongs to none of the other cycles, so the save stands alone with the feed. The
    // minute cycle also asks for a log repaint; it is still pending here and would be done on tick
    // 590.
    EXPECT_EQ(NextTickCalls(), (std::vector<std::string>{"SaveAllAircraft", "ServiceFeed"}));
    EXPECT_EQ(g_logChanged.load(), 1);
}

// A flag that was still set while its action runs would be found again by a tick nested in that
// action, and the work would start twice. Each hook therefore looks at its flag from inside the
// action and notes the name if it is set.
TEST_F(HeartbeatScheduleTest, EveryRequestFlagIsClearedBeforeItsWorkInTheTickOrder)
{
    GlobalConfig& config = Config();
    config.m_openViewerRequest = config.m_locationsChanged = config.m_refreshAircraftGrid = true;
    config.m_listColoursChanged = config.m_applyReceiverMode = config.m_clearAircraftList = true;
    config.m_selectedHex = "4CA3F1";
    std::vector<std::string> seenSet;
    auto check = [&](const char* name, bool& flag) {
        // The name is captured by copy because the parameter is gone by the time the hook runs.
        // The flag is a reference to a member of the config, which lives on through the test.
        m_actions.m_hooks[name] = [&, name] {
            if (flag)
                seenSet.push_back(name);
        };
    };
    check("OpenAircraftViewer:4CA3F1", config.m_openViewerRequest);
    check("SetWaypointChoices", config.m_locationsChanged);
    check("ApplyListColours", config.m_listColoursChanged);
    check("SendHomePosition", config.m_applyReceiverMode);
    check("ClearAircraftList", config.m_clearAircraftList);
    EXPECT_EQ(NextTickCalls(),
              (std::vector<std::string>{"OpenAircraftViewer:4CA3F1", "SetWaypointChoices", "ResyncAircraftGrid",
                                        "ApplyListColours", "SendHomePosition", "ClearAircraftList",
                                        "ResyncAircraftGrid", "RefreshAircraftGrid", "ServiceFeed"}));
    EXPECT_TRUE(seenSet.empty());
    EXPECT_FALSE(config.m_refreshAircraftGrid);
    // A second tick with nothing but the feed shows that none of the requests was left set or
    // raised again by the work of another.
    EXPECT_EQ(NextTickCalls(), std::vector<std::string>{"ServiceFeed"});
}

// The number in an entry is the location's place in the full list, hidden ones counted. "Hidden"
// uses up number 2 without being offered, so "Field" is shown as 3, not 2.
TEST_F(HeartbeatScheduleTest, WaypointEntriesNumberLocationsAndSkipHiddenOnes)
{
    GlobalConfig& config = Config();
    config.AddLocation("Home", 1, 2, 0, "", true);
    config.AddLocation("Hidden", 1, 2, 0, "", false);
    config.AddLocation("Field", 1, 2, 0, "", true);
    config.m_locationsChanged = true;
    NextTickCalls();
    ASSERT_EQ(m_actions.m_waypoints.size(), 3u);
    EXPECT_EQ(m_actions.m_waypoints[0], "Select waypoint:");
    EXPECT_EQ(m_actions.m_waypoints[1], "1: Home");
    EXPECT_EQ(m_actions.m_waypoints[2], "3: Field");
}

// A reconnection holds the receiver's link on its own thread: a mode change made
// meanwhile is kept and sent at the first tick after it, not refused.
TEST_F(HeartbeatScheduleTest, TheReceiverModeWaitsForAReconnectionToEnd)
{
    // A config and schedule of its own. The ticks go straight to OnTick(), so m_tick stays at 0
    // and only the number of calls is compared, not their ticks.
    ScopedGlobalConfig scoped;
    GlobalConfig& config = scoped.Config();
    config.ReceiverMode = 0;
    config.m_applyReceiverMode = true;
    RecordingActions actions;
    actions.m_reconnecting = true;
    HeartbeatSchedule schedule(actions, actions, config);
    // Twelve ticks hold exactly one fast cycle, on the ninth; the next would come on the
    // fifteenth. The waiting mode change must not stop that cycle.
    for (int tick = 0; tick < 12; ++tick)
        schedule.OnTick();
    EXPECT_TRUE(actions.Ticks("SendHomePosition").empty());
    EXPECT_TRUE(config.m_applyReceiverMode);
    EXPECT_EQ(actions.Ticks("ReconnectReceiver").size(), 1u) << "the fast cycle still runs";
    actions.m_reconnecting = false;
    // The thirteenth tick belongs to no fast cycle: the kept mode change goes out at the first
    // tick after the reconnection, without waiting for one.
    schedule.OnTick();
    EXPECT_EQ(actions.Ticks("SendHomePosition").size(), 1u);
    EXPECT_FALSE(config.m_applyReceiverMode);
    EXPECT_EQ(config.m_connectionStatus, "Connected on COM4 (Mobile)");
}

TEST_F(HeartbeatScheduleTest, ApplyingTheReceiverMode)
{
    struct Case
    {
        int locations;
        // Used with the number of locations: with two of them, 1 is accepted, while 2 and 5 lie
        // outside and turn the mode to 0 before it is sent. With no locations at all, -1 leaves
        // mode 1 as it is.
        int locationId;
        int modeBefore;
        // Decides what a failed send does. After a change from the menu the mode goes back to the
        // other of 0 and 1; without it the mode stays as it was.
        bool fromMenu;
        bool sendOk;
        int modeAfter;
        // The modes handed to MarkReceiverMode. The list is empty when the mode does not change,
        // so the window is told only of a mode that differs from the one before the tick.
        std::vector<int> marks;
        bool failureMessage;
        const char* status;
    };
    // Two rows to follow: {2, 1, 1, true, false} sends mode 1, fails, goes back to 0, marks 0 and
    // shows the message. {2, 1, 7, true, false} fails too, but 7 has no counterpart to go back to,
    // so it stays, nothing is marked and the status carries no text in brackets.
    const Case cases[] = {
        {0, -1, 1, false, true, 1, {}, false, "Connected on COM4 (Fixed Site)"},
        {2, 2, 1, false, true, 0, {0}, false, "Connected on COM4 (Mobile)"},
        {2, 5, 1, false, true, 0, {0}, false, "Connected on COM4 (Mobile)"},
        {2, 1, 1, true, true, 1, {}, false, "Connected on COM4 (Fixed Site)"},
        {2, 1, 1, true, false, 0, {0}, true, "Connected on COM4 (Mobile)"},
        {2, -1, 0, true, false, 1, {1}, true, "Connected on COM4 (Fixed Site)"},
        {2, 1, 1, false, false, 1, {}, true, "Connected on COM4 (Fixed Site)"},
        {2, 1, 7, true, false, 7, {}, true, "Connected on COM4"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        ScopedGlobalConfig scoped;
        GlobalConfig& config = scoped.Config();
        for (int i = 0; i < c.locations; ++i)
            config.AddLocation(wxString::Format("L%d", i), 1, 2, 0, "", true);
        config.m_receiverLocationId = c.locationId;
        config.ReceiverMode = c.modeBefore;
        config.m_applyReceiverMode = true;
        RecordingActions actions;
        actions.m_sendOk = c.sendOk;
        HeartbeatSchedule schedule(actions, actions, config);
        schedule.m_modeChangedFromMenu = c.fromMenu;
        // Has to exist before the tick, since the text looked for below is logged while the mode
        // is being applied.
        LogCapture log;
        schedule.OnTick();
        EXPECT_EQ(config.ReceiverMode, c.modeAfter);
        EXPECT_EQ(actions.m_marks, c.marks);
        EXPECT_EQ(config.m_connectionStatus, c.status);
        EXPECT_FALSE(config.m_applyReceiverMode);
        // The log text follows the failure, not the change of mode: the rows that fail and keep
        // their mode 1 or 7 are expected to log it too.
        EXPECT_EQ(log.Contains("Reverting changes"), c.failureMessage);
        if (c.failureMessage)
        {
            ASSERT_EQ(actions.m_messages.size(), 1u);
            EXPECT_EQ(actions.m_messages[0].first, "Could not change reciever mode. Check log for more information");
            EXPECT_EQ(actions.m_messages[0].second, "Message");
            // A failure uses up the menu mark, so that a later send not started from the menu is
            // not taken for a menu change.
            EXPECT_FALSE(schedule.m_modeChangedFromMenu);
        }
        else
        {
            EXPECT_TRUE(actions.m_messages.empty());
            // A successful send leaves the menu mark as it was, set or not.
            EXPECT_EQ(schedule.m_modeChangedFromMenu, c.fromMenu);
        }
    }
}

// The texts are written in the fast cycle, so every change made here is looked at after the next
// one, on ticks 9, 15 and 21. The network count appears only with sharing on, and the percentage
// joins it once a progress is set.
TEST_F(HeartbeatScheduleTest, StatusBarFields)
{
    m_actions.m_live = 10;
    m_actions.m_positioned = 4;
    m_actions.m_network = 3;
    Config().m_distanceText = "12 NM";
    Config().m_connectionStatus = "Connected on COM4 (Fixed Site)";
    RunTo(9);
    EXPECT_EQ(m_actions.m_status[0], "Tracking 4 of 10 Detected Aircraft");
    EXPECT_EQ(m_actions.m_status[1], "12 NM");
    EXPECT_EQ(m_actions.m_status[2], "Connected on COM4 (Fixed Site)");
    Config().SharingEnabled = true;
    RunTo(15);
    EXPECT_EQ(m_actions.m_status[0], "Tracking 4 of 10 Detected Aircraft (3 Network)");
    Config().m_sharingProgress = 45;
    RunTo(21);
    EXPECT_EQ(m_actions.m_status[0], "Tracking 4 of 10 Detected Aircraft (3 Network 45%)");
}

// Three conditions must hold together: sharing on, the worker idle and the records marked ready.
// The test lifts one obstacle per fast cycle. Until the last is gone, the records and the ready
// flag stay where they are, so nothing is lost by waiting.
TEST_F(HeartbeatScheduleTest, NetworkRecordsMergeOnlyWhenReadyIdleAndSharing)
{
    GlobalConfig& config = Config();
    for (int i = 0; i < 3; ++i)
    {
        auto record = std::make_shared<AircraftRecord>();
        zrAircraftAttribute cell;
        cell.SetLong(i + 1);
        record->Add(cell);
        // Only the middle record is flagged, and the cells hold 1, 2 and 3, so both a changed
        // order and a flag that was not carried over would show.
        record->m_flag = i == 1;
        config.m_incomingNetworkRecords.push_back(record);
    }
    config.m_networkRecordsReady = true;
    RunTo(9); // sharing off: nothing moves
    EXPECT_TRUE(m_actions.m_networkRecords.empty());
    EXPECT_TRUE(config.m_networkRecordsReady);
    config.SharingEnabled = true;
    config.m_sharingThreadBusy = true;
    RunTo(15); // worker still busy
    EXPECT_TRUE(m_actions.m_networkRecords.empty());
    config.m_sharingThreadBusy = false;
    RunTo(21);
    ASSERT_EQ(m_actions.m_networkRecords.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(m_actions.m_networkRecords[i][0].GetAsLong(), i + 1);
        EXPECT_EQ(m_actions.m_networkRecords[i].m_flag, i == 1);
    }
    EXPECT_TRUE(config.m_incomingNetworkRecords.empty());
    EXPECT_FALSE(config.m_networkRecordsReady);
    // The trails are updated only in the cycle that took records over, not on ticks 9 and 15,
    // which found nothing they could take.
    EXPECT_EQ(m_actions.Ticks("UpdateNetworkTrails"), std::vector<int>{21});
}

// The mutex guards single accesses to the vector; it is the busy and ready flags that keep a batch
// together. The test runs both sides on real threads and checks that no fast cycle takes part of a
// batch.
TEST_F(HeartbeatScheduleTest, RecordsHandedOverByAWorkerThreadArriveWholeAndInOrder)
{
    GlobalConfig& config = Config();
    config.SharingEnabled = true;
    constexpr int kCycles = 20;
    constexpr int kRecords = 40;
    // The worker's side of the hand-over, as a sharing cycle does it: busy while it
    // fills the records, then busy cleared and ready set, last.
    std::thread worker([&config] {
        for (int cycle = 0; cycle < kCycles; ++cycle)
        {
            // The next batch is not begun until the schedule has taken the last one and cleared
            // the flag. The wait is bounded, at about two seconds or more, so a hand-over that
            // never happens fails the test instead of hanging it.
            for (int wait = 0; wait < 20000 && config.m_networkRecordsReady.load(std::memory_order_acquire); ++wait)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            config.m_sharingThreadBusy.store(true, std::memory_order_release);
            for (int i = 0; i < kRecords; ++i)
            {
                auto record = std::make_shared<AircraftRecord>();
                zrAircraftAttribute cell;
                // Cycle and place are both in the value: record 7 of cycle 3 holds 3007. It
                // arrives at index 127, from which the check at the end gets the same number: 127
                // / 40 is 3 and 127 % 40 is 7.
                cell.SetLong(cycle * 1000 + i);
                record->Add(cell);
                {
                    std::lock_guard<std::mutex> lock(config.m_incomingNetworkRecordsMutex);
                    config.m_incomingNetworkRecords.push_back(record);
                }
                if (i % 8 == 0) // the timer may look in the middle of a cycle
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            config.m_sharingThreadBusy.store(false, std::memory_order_release);
            // Stored last and with release order: a reader that sees the flag with acquire order
            // also sees busy cleared and all 40 records in the vector.
            config.m_networkRecordsReady.store(true, std::memory_order_release);
        }
    });
    // The GUI thread's side: fast cycles until every record has arrived.
    std::vector<size_t> batches;
    const size_t all = static_cast<size_t>(kCycles) * kRecords;
    // Once start-up is over, six ticks hold exactly one fast cycle, so a pass takes at most one
    // batch and the growth measured below is the size of that batch. The limit on passes ends the
    // loop if records do not arrive.
    for (int n = 0; n < 40000 && m_actions.m_networkRecords.size() < all; ++n)
    {
        const size_t before = m_actions.m_networkRecords.size();
        RunTo(m_actions.m_tick + 6);
        if (m_actions.m_networkRecords.size() > before)
            batches.push_back(m_actions.m_networkRecords.size() - before);
        // The passes can add up to many thousands of ticks, and the call lists are not needed
        // here. The received records are kept, as they are what the test compares.
        m_actions.m_calls.clear();
        m_actions.m_ticksOf.clear();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // Joined before the first ASSERT: a failing ASSERT returns from the test, and destroying a
    // thread that is still joinable would terminate the whole program.
    worker.join();
    ASSERT_EQ(m_actions.m_networkRecords.size(), all);
    // Twenty batches of forty are expected. A cycle that looked in while the worker was still
    // filling would give a smaller batch and an extra entry.
    EXPECT_EQ(batches, std::vector<size_t>(kCycles, kRecords)) << "a cycle's records were taken half-written";
    for (size_t i = 0; i < all; ++i)
        EXPECT_EQ(m_actions.m_networkRecords[i][0].GetAsLong(), static_cast<int>((i / kRecords) * 1000 + i % kRecords));
}

// Lines are sent before the poll of the same cycle. The poll of tick 9 queues "MSG,c", which is
// therefore still waiting after that tick and goes out on tick 15, while the poll of tick 15
// queues the next one.
TEST_F(HeartbeatScheduleTest, FeedLinesGoOutInOrderAndLinesQueuedByThePollWaitForTheNextCycle)
{
    Config().m_feedLines.Add("MSG,a");
    Config().m_feedLines.Add("MSG,b");
    m_actions.m_hooks["PollReceiver"] = [this] { Config().m_feedLines.Add("MSG,c"); };
    RunTo(9);
    EXPECT_EQ(m_actions.m_feedSent, (std::vector<wxString>{"MSG,a", "MSG,b"}));
    EXPECT_EQ(Config().m_feedLines.size(), 1u);
    RunTo(15);
    EXPECT_EQ(m_actions.m_feedSent, (std::vector<wxString>{"MSG,a", "MSG,b", "MSG,c"}));
}

TEST_F(HeartbeatScheduleTest, TheFeedIsServicedOnceAtTheEndOfEveryTickNestedTicksToo)
{
    // Ticks nested in the first-run setup and in the first reconnection service the
    // feed as well: clients are accepted and written to meanwhile.
    Config().FirstRun = true;
    std::map<int, int> nestedAt;
    // The names and counts are copied into the hook by init-captures: a structured binding cannot
    // be captured by name in C++17, and the list it refers to ends with the loop.
    for (const auto& [name, count] : {std::pair<std::string, int>{"RunFirstRunSetup", 2}, {"ReconnectReceiver", 3}})
        m_actions.m_hooks[name] = [this, &nestedAt, name = name, count = count] {
            // The call is already recorded when the hook runs, so a size of 1 means the first one.
            // Without this the nested ticks could set off the hook again.
            if (m_actions.Ticks(name).size() != 1)
                return;
            // Kept per outer tick, as nested ticks do not move m_tick. The loop below then expects
            // one ServiceFeed for the tick itself and one for each tick nested in it: three on the
            // tick of the setup with its two.
            nestedAt[m_actions.m_tick] += count;
            for (int i = 0; i < count; ++i)
                m_schedule.OnTick();
        };
    for (int tick = 1; tick <= 20; ++tick)
    {
        SCOPED_TRACE(tick);
        const std::vector<std::string> calls = NextTickCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), "ServiceFeed");
        const auto nested = nestedAt.find(tick);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ServiceFeed"),
                  1 + (nested != nestedAt.end() ? nested->second : 0));
    }
    EXPECT_EQ(nestedAt.size(), 2u) << "both hooks nested their ticks";
}

// The recorder keeps answering "G-ABCD" as the registration of the photo. A search starts when the
// selected aircraft's registration differs from that, an empty one included, but not when nothing
// is selected. The picture itself is updated in every fast cycle, search or not.
TEST_F(HeartbeatScheduleTest, PhotoSearchStartsOnlyWhenTheRegistrationChanges)
{
    m_actions.m_photoRegistration = "G-ABCD";
    m_actions.m_registration = wxString("G-ABCD");
    RunTo(9);
    EXPECT_TRUE(m_actions.Ticks("SearchForImages").empty());
    m_actions.m_registration = wxString(""); // an aircraft without a registration
    RunTo(15);
    EXPECT_EQ(m_actions.Ticks("SearchForImages"), std::vector<int>{15});
    EXPECT_EQ(m_actions.m_searched, "");
    m_actions.m_registration.reset(); // nothing selected
    RunTo(21);
    EXPECT_EQ(m_actions.Ticks("SearchForImages"), std::vector<int>{15});
    EXPECT_EQ(m_actions.Ticks("UpdatePicture"), (std::vector<int>{9, 15, 21}));
}

// A counter goes up with every minute cycle and an upload comes when it passes the rate: with rate
// 5 on cycles 6, 12 and 18, with rate 0 on each one.
TEST_F(HeartbeatScheduleTest, AutomaticFtpUploadsComeEveryRatePlusOneMinuteCycles)
{
    // Cycle 1 falls on tick 589, cycle 2 on 1190, cycle 18 on 589 + 17 * 601 = 10806.
    auto minuteTick = [](int cycle) { return 589 + (cycle - 1) * 601; };
    struct Case
    {
        int rate;
        std::vector<int> cycles;
    };
    for (const Case& c :
         {Case{5, {6, 12, 18}}, Case{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}}})
    {
        ScopedGlobalConfig scoped;
        scoped->FirstRun = false;
        scoped->FTPScreenshotAutomaticUpload = true;
        scoped->FTPScreenshotTimeRate = c.rate;
        RecordingActions actions;
        HeartbeatSchedule schedule(actions, actions, scoped.Config());
        // Starts at 1 because the loop raises the number after the tick, unlike RunTo(), which
        // raises it before.
        for (actions.m_tick = 1; actions.m_tick <= minuteTick(18); ++actions.m_tick)
            schedule.OnTick();
        std::vector<int> expected;
        for (int cycle : c.cycles)
            expected.push_back(minuteTick(cycle));
        EXPECT_EQ(actions.Ticks("StartFtpUpload"), expected) << "rate " << c.rate;
    }
    // Switched on after a long time off: the next minute cycle uploads.
    Config().FTPScreenshotTimeRate = 5;
    RunTo(minuteTick(10));
    EXPECT_TRUE(m_actions.m_uploads.empty());
    // The counter runs on while uploads are off. After ten cycles it is past the rate of 5, so the
    // first cycle after switching on uploads at once and sets it back to 0.
    EXPECT_EQ(m_schedule.m_ftpMinutes, 10);
    Config().FTPScreenshotAutomaticUpload = true;
    RunTo(minuteTick(11));
    EXPECT_EQ(m_actions.Ticks("StartFtpUpload"), std::vector<int>{minuteTick(11)});
    EXPECT_EQ(m_schedule.m_ftpMinutes, 0);
}

TEST(HeartbeatTexts, UploadFileNameAndPictureTypeFollowTheFileType)
{
    ScopedGlobalConfig scoped;
    GlobalConfig& config = scoped.Config();
    config.FTPScreenshotFilename = "radar";
    config.FTPScreenshotServerAddress = "127.0.0.1";
    config.FTPScreenshotUsername = "user";
    config.FTPScreenshotPassword = "secret";
    config.FTPScreenshotDirectory = "/shots/";
    // The file type picks the extension and the picture format together. A type outside 0 to 2,
    // here 3, gets the bare name and the PNG format. The server, user, password and directory are
    // passed on unchanged for every type.
    const std::pair<int, std::pair<const char*, wxBitmapType>> cases[] = {
        {0, {"radar.jpg", wxBITMAP_TYPE_JPEG}},
        {1, {"radar.png", wxBITMAP_TYPE_PNG}},
        {2, {"radar.gif", wxBITMAP_TYPE_GIF}},
        {3, {"radar", wxBITMAP_TYPE_PNG}},
    };
    for (const auto& [type, expected] : cases)
    {
        config.FTPScreenshotFileType = type;
        const FtpUploadRequest request = MakeFtpUploadRequest(config);
        EXPECT_EQ(request.m_fileName, expected.first);
        EXPECT_EQ(request.m_imageType, expected.second);
        EXPECT_EQ(request.m_serverAddress, "127.0.0.1");
        EXPECT_EQ(request.m_username, "user");
        EXPECT_EQ(request.m_password, "secret");
        EXPECT_EQ(request.m_directory, "/shots/");
    }
}

// The warning needs both low-spec mode and an empty list of outlines. The log flag is set so that
// tick 4 has a repaint to do, the tick on which the splash goes. By tick 700 several more log
// repaints have come, and none of them brings the warning back.
TEST_F(HeartbeatScheduleTest, LowSpecWarningComesOnceWithTheSplash)
{
    Config().m_lowSpec = true;
    Config().m_outlines.Clear();
    g_logChanged = 1;
    RunTo(4);
    ASSERT_EQ(m_actions.m_messages.size(), 1u);
    EXPECT_EQ(m_actions.m_messages[0].second, "Low Power Mode - No outlines");
    EXPECT_EQ(m_actions.m_messages[0].first,
              "You have no textures or outlines turned on. If running without textures it is recommended you use "
              "the outlines to give an idea of where you are in the world");
    RunTo(700);
    EXPECT_EQ(m_actions.m_messages.size(), 1u);
}

// The problem is there from the first tick but is held back until the splash has gone. The hook
// nests ticks in each message box, so the schedule must note the problem as told before it opens
// the box; otherwise the nested ticks would open another one.
TEST_F(HeartbeatScheduleTest, FilesThatCannotBeWrittenAreToldOnceAfterTheSplash)
{
    m_actions.m_flightLogProblem = "/run/Qelx.sqb: attempt to write a readonly database";
    // Ticks nested in the message box do not tell it again.
    m_actions.m_hooks["ShowMessage"] = [&] {
        for (int i = 0; i < 5; ++i)
            m_schedule.OnTick();
    };
    RunTo(3);
    EXPECT_TRUE(m_actions.m_messages.empty());
    g_logChanged = 1;
    RunTo(4);
    EXPECT_EQ(m_actions.Ticks("DestroySplash"), std::vector<int>{4});
    ASSERT_EQ(m_actions.m_messages.size(), 1u);
    EXPECT_EQ(m_actions.m_messages[0].second, "Flight log");
    EXPECT_NE(m_actions.m_messages[0].first.Find("/run/Qelx.sqb: attempt to write a readonly database"), wxNOT_FOUND);
    EXPECT_NE(m_actions.m_messages[0].first.Find("not recorded"), wxNOT_FOUND);
    RunTo(700);
    EXPECT_EQ(m_actions.m_messages.size(), 1u);
    // A problem that goes and comes back is not told again; the settings' own is told
    // once when it comes.
    m_actions.m_flightLogProblem.clear();
    // Leaves ten ticks without a problem, so that the next text counts as one that has come back.
    // It is worded differently as well, and still is not told.
    RunTo(710);
    m_actions.m_flightLogProblem = "/run/Qelx.sqb: database is locked";
    {
        ScopedFilePermissions permissions;
        const std::string folder = m_scopedConfig.Dir().Path();
        // With the folder read-only the flush cannot write the settings, which gives the config a
        // problem of its own. The permission is put back at once, and the schedule still tells the
        // problem in the ticks that follow.
        ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
        Config().Flush();
        chmod(folder.c_str(), 0755);
    }
    RunTo(720);
    ASSERT_EQ(m_actions.m_messages.size(), 2u);
    EXPECT_EQ(m_actions.m_messages[1].second, "Settings");
    EXPECT_NE(m_actions.m_messages[1].first.Find("config.ini: its folder is read-only"), wxNOT_FOUND);
    RunTo(2000);
    EXPECT_EQ(m_actions.m_messages.size(), 2u);
}

// The problems found by then go into a single message, one per line and in the order they were
// added. One that is added later, like the third here, is not told in any of the ticks up to 2000.
TEST_F(HeartbeatScheduleTest, ReferenceFilesThatCannotBeReadAreToldOnceAfterTheSplash)
{
    Config().m_referenceDataProblems.Add("DataSQL.sqb: file is not a database");
    Config().m_referenceDataProblems.Add("hex/Countries.csv: 3 of 250 rows could not be read");
    RunTo(3);
    EXPECT_TRUE(m_actions.m_messages.empty());
    g_logChanged = 1;
    RunTo(4);
    ASSERT_EQ(m_actions.m_messages.size(), 1u);
    EXPECT_EQ(m_actions.m_messages[0].second, "Reference data");
    EXPECT_NE(m_actions.m_messages[0].first.Find("\nDataSQL.sqb: file is not a database\nhex/Countries.csv: 3 of 250"),
              wxNOT_FOUND);
    Config().m_referenceDataProblems.Add("airliners/Airliners.csv: the file cannot be read");
    RunTo(2000);
    EXPECT_EQ(m_actions.m_messages.size(), 1u);
}

TEST_F(HeartbeatScheduleTest, NestedTicksNeitherPollNorRunACycle)
{
    // A modal dialog or a yield inside the reconnection delivers more timer ticks.
    int nested = 0;
    m_actions.m_hooks["ReconnectReceiver"] = [&] {
        // The hook is called again by the fast cycle of tick 15, which has to run undisturbed for
        // the checks at the end.
        if (m_actions.m_tick != 9)
            return;
        Config().m_refreshAircraftGrid = true;
        Config().m_clearAircraftList = true;
        Config().m_openViewerRequest = true;
        // Twenty ticks would hold at least three fast cycles if they counted, so the single poll
        // and reconnection expected on tick 9 show that they do not.
        for (int i = 0; i < 20; ++i, ++nested)
            m_schedule.OnTick();
    };
    RunTo(9);
    EXPECT_EQ(nested, 20);
    EXPECT_EQ(m_actions.Ticks("ReconnectReceiver"), std::vector<int>{9});
    EXPECT_EQ(m_actions.Ticks("PollReceiver"), std::vector<int>{9});
    // Only the repaint flag was handled by the nested ticks; the others wait.
    EXPECT_EQ(m_actions.Ticks("ResyncAircraftGrid").front(), 9);
    EXPECT_TRUE(m_actions.Ticks("ClearAircraftList").empty());
    EXPECT_TRUE(Config().m_clearAircraftList);
    EXPECT_TRUE(Config().m_openViewerRequest);
    // The counters did not move: the next cycle comes on tick 15 as always.
    RunTo(15);
    EXPECT_EQ(m_actions.Ticks("PollReceiver"), (std::vector<int>{9, 15}));
    // The requests held back are served by the next ordinary tick, 10. They are looked at on every
    // tick and do not wait for the fast cycle of tick 15.
    EXPECT_EQ(m_actions.Ticks("ClearAircraftList"), std::vector<int>{10});
}

TEST_F(HeartbeatScheduleTest, MessagesLeftByAPollAreHandedOnAtTheNextTicksUntilNoneAreLeft)
{
    // Eight polls in a row stop at their bound: the fast cycle on tick 9, then one on
    // every tick until the poll of tick 17 finds the rest.
    m_actions.m_pollsLeavingMessages = 8;
    int nested = 0;
    m_actions.m_hooks["PollReceiver"] = [&] {
        // The tick is that of the first catch-up poll, after the fast cycle on 9. The counter
        // keeps later polls recorded under the same tick from nesting again.
        if (m_actions.m_tick != 10 || nested > 0)
            return;
        // A tick nested in a catch-up poll (a yield, a message box) must not poll again.
        for (; nested < 3; ++nested)
            m_schedule.OnTick();
    };
    RunTo(11);
    // A catch-up tick hands messages on and does nothing else of the fast cycle.
    EXPECT_EQ(NextTickCalls(), (std::vector<std::string>{"PollReceiver", "ServiceFeed"}));
    RunTo(40);
    EXPECT_EQ(nested, 3);
    // Ticks 9 to 16 use up the eight polls that leave messages and 17 finds the rest; after that
    // only the fast cycles poll. Tick 15 is a fast cycle inside the run of catch-up polls and
    // still polls once, not twice.
    EXPECT_EQ(m_actions.Ticks("PollReceiver"), (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 27, 33, 39}));
    // The fast cycles' polls leave half their tick to the lists' upkeep, the grids and
    // the panes; a catch-up tick has nothing else to do.
    using Bound = HeartbeatSession::PollBound;
    const Bound beside = Bound::BesideUpkeep;
    const Bound whole = Bound::WholeTick;
    EXPECT_EQ(m_actions.m_pollBounds, (std::vector<Bound>{beside, whole, whole, whole, whole, whole, beside, whole, whole,
                                                          beside, beside, beside, beside}));
    // The fast cycle keeps its ticks and its steps.
    EXPECT_EQ(m_actions.Ticks("ReconnectReceiver"), Every(9, 6, 40));
    // Reconnection and upkeep keep to the series from 9 in steps of 6, so the extra polls neither
    // shift the cycle nor repeat its other steps.
    EXPECT_EQ(m_actions.Ticks("MaintainLiveList"), Every(9, 6, 40));
    EXPECT_EQ(m_actions.Ticks("SetStatusText").size(), 3 * Every(9, 6, 40).size());
}

TEST_F(HeartbeatScheduleTest, AircraftLeftByTheMinuteSaveAreWrittenAtTheNextTicksUntilNoneAreLeft)
{
    // The save of tick 589 and those of the next two ticks stop at their bound; the
    // one of tick 592 writes the rest.
    m_actions.m_savesLeavingAircraft = 3;
    int nested = 0;
    m_actions.m_hooks["SaveAircraftLeft"] = [&] {
        // Lets only the first continuation, on tick 590, nest its ticks, and only once.
        if (m_actions.m_tick != 590 || nested > 0)
            return;
        // A tick nested in the save (a yield, a message box) does not save again.
        for (; nested < 3; ++nested)
            m_schedule.OnTick();
    };
    RunTo(589);
    // The tick after the minute cycle repaints the log and saves more; the three ticks
    // nested in that save only serve the feed.
    EXPECT_EQ(NextTickCalls(), (std::vector<std::string>{"RefreshLogPane", "SaveAircraftLeft", "ServiceFeed",
                                                         "ServiceFeed", "ServiceFeed", "ServiceFeed"}));
    RunTo(1300);
    EXPECT_EQ(nested, 3);
    // The save spread over several ticks does not move the minute cycle: the second still comes
    // 601 ticks after the first. By then m_savesLeavingAircraft is 0, so it finishes in one go and
    // needs no continuation.
    EXPECT_EQ(m_actions.Ticks("SaveAllAircraft"), (std::vector<int>{589, 1190}));
    EXPECT_EQ(m_actions.Ticks("SaveAircraftLeft"), (std::vector<int>{590, 591, 592}));
    // The other cycles keep their ticks.
    EXPECT_EQ(m_actions.Ticks("PollReceiver"), Every(9, 6, 1300));
}

TEST_F(HeartbeatScheduleTest, TheMinutesTickAndItsSavesTicksPollForHalfATick)
{
    RunTo(584);
    // The polls up to here are left out of the comparison, so that the first bound looked at is
    // that of tick 585, which is 9 + 96 * 6.
    const size_t before = m_actions.m_pollBounds.size();
    // A busy receiver: every poll from the fast cycle of tick 585 on leaves messages,
    // and the minute's save of tick 589 goes on over ticks 590 to 592.
    m_actions.m_pollsLeavingMessages = 1000;
    m_actions.m_savesLeavingAircraft = 3;
    // Ten ticks with one poll each: 585 shares its tick as a fast cycle, 589 as the minute cycle,
    // 590 to 592 with the rest of the save. The ticks 586 to 588, 593 and 594 have only the
    // messages to hand on and poll for the whole tick.
    RunTo(594);
    EXPECT_EQ(m_actions.Ticks("SaveAircraftLeft"), (std::vector<int>{590, 591, 592}));
    using Bound = HeartbeatSession::PollBound;
    const Bound beside = Bound::BesideUpkeep;
    const Bound whole = Bound::WholeTick;
    // Ticks 585 (a fast cycle) to 594: the minute's tick 589 and the save's ticks share
    // theirs; 591 is a fast cycle too.
    EXPECT_EQ(std::vector<Bound>(m_actions.m_pollBounds.begin() + static_cast<std::ptrdiff_t>(before),
                                 m_actions.m_pollBounds.end()),
              (std::vector<Bound>{beside, whole, whole, whole, beside, beside, beside, beside, whole, whole}));
}

// Unlike ticks nested in a reconnection, those nested in a dialog count and run their cycles. The
// dialog's own request must already be cleared by then, or the nested ticks would open it again.
TEST_F(HeartbeatScheduleTest, TicksDuringADialogKeepPollingAndRunTheDialogOnce)
{
    Config().FirstRun = true;
    int pollsDuringSetup = 0;
    m_actions.m_hooks["RunFirstRunSetup"] = [&] {
        const size_t before = m_actions.Ticks("PollReceiver").size();
        for (int i = 0; i < 50; ++i)
            m_schedule.OnTick();
        // The setup runs in tick 4, so its nested ticks stand for ticks 5 to 54. The fast cycles
        // among them would be 9, 15 and so on to 51, which makes eight.
        pollsDuringSetup = static_cast<int>(m_actions.Ticks("PollReceiver").size() - before);
    };
    m_actions.m_hooks["OpenAircraftViewer:"] = [&] {
        for (int i = 0; i < 50; ++i)
            m_schedule.OnTick();
    };
    RunTo(4);
    // Set after start-up, so that tick 5 opens the viewer. The flag is cleared before that, and
    // the 50 ticks nested in the viewer do not open it a second time.
    Config().m_openViewerRequest = true;
    RunTo(20);
    EXPECT_EQ(m_actions.Ticks("RunFirstRunSetup"), std::vector<int>{4});
    EXPECT_EQ(m_actions.Ticks("OpenAircraftViewer:"), std::vector<int>{5});
    // 50 ticks inside the setup hold 8 fast cycles; the receiver is not left unread.
    EXPECT_EQ(pollsDuringSetup, 8);
}

// While the mode is being sent, nested ticks may handle the repaint flag but must not poll.
// Counted as ordinary ticks, the twelve would pass the fast cycle of tick 9 and show up as a poll.
TEST_F(HeartbeatScheduleTest, TicksWhileTheModeIsSentOnlyRepaint)
{
    RunTo(5);
    m_actions.m_hooks["SendHomePosition"] = [&] {
        Config().m_refreshAircraftGrid = true;
        for (int i = 0; i < 12; ++i)
            m_schedule.OnTick();
    };
    const size_t polls = m_actions.Ticks("PollReceiver").size();
    Config().m_applyReceiverMode = true;
    RunTo(6);
    EXPECT_EQ(m_actions.Ticks("PollReceiver").size(), polls);
    // The nested ticks are recorded under 6, the tick that sends the mode, so a resync there shows
    // that the repaint did not wait for the sending to end.
    EXPECT_EQ(m_actions.Ticks("ResyncAircraftGrid").back(), 6);
    EXPECT_EQ(m_actions.Ticks("SendHomePosition"), std::vector<int>{6});
}

} // namespace
