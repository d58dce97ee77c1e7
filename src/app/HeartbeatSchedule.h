// The heartbeat timer's schedule: which work each 100 ms tick runs, with its counters and request flags.
#pragma once
#include <cstdint>

class GlobalConfig;
class HeartbeatActions;
class HeartbeatSession;

// The main window calls OnTick from its timer handler and implements the window's
// actions; its receiver session does the session's share.
//
// Counters are tested before they are increased. A tick runs the request flags, then
// the start-up counter; from the fourth tick on (the main phase) also the log check and
// four cycles: the fast cycle every 6th tick (first on tick 9), the refresh cycle every
// 101st (first on tick 104), the sharing cycle every 101st, five ticks ahead of it (first
// on tick 99), and the minute cycle every 601st (first on tick 589). A poll that
// stopped at its time bound with messages left is followed by another at each next
// tick, until one finds nothing left (HeartbeatSession::MessagesLeft); the minute
// cycle's save of every aircraft goes on the same way at the next ticks, bounded per
// tick, until none is left (HeartbeatSession::AircraftLeftToSave). Every tick ends
// with one round of the feed server's socket work, start-up and nested ticks too, so
// feed clients are accepted and their queues written out every 100 ms.
//
// Every request flag is cleared before its work runs, so work that opens a dialog
// cannot see its own flag again. The actions that show a modal dialog (the aircraft
// viewer, the first-run setup, a message box) open it after the tick has returned,
// so ticks go on in full while it is open and the receiver is still polled. A tick
// can still arrive while other work lets the framework run its events (the
// receiver's waits during a mode command). While that work is
// talking to the receiver or changing the lists (the fast, refresh and minute
// cycles, sending the receiver mode, clearing the list, the first-run setup's mode
// command), a nested tick runs only the repaint work (waypoints, grid rows, list
// colours, log pane), leaves the other flags for the next tick and moves no
// counter: it never polls in the middle of a poll, nor frees a record that is
// being updated. A reconnection of the receiver runs on a thread of its own
// (HeartbeatSession::IsReconnecting): ticks go on in full meanwhile, the polls hand
// on what is queued, and the receiver mode is sent once it is over.
class HeartbeatSchedule
{
public:
    static constexpr int32_t kStartupDone = 5;
    static constexpr int32_t kFastPeriod = 5;
    static constexpr int32_t kRefreshPeriod = 100;
    static constexpr int32_t kSharingPeriod = 100;
    static constexpr int32_t kMinutePeriod = 600;

    HeartbeatSchedule(HeartbeatActions& actions, HeartbeatSession& session, GlobalConfig& config);

    void OnTick();

    bool IsInMainPhase() const { return m_startupTicks == kStartupDone; }
    bool IsTickRunning() const { return m_depth > 0; }
    // Whether the tick just run may have changed the aircraft lists: it ran the fast or
    // the refresh cycle (each leaves its counter at 0), or was a start-up tick. The
    // messages a tick between hands on are shown with the next fast cycle.
    bool ListsMayHaveChanged() const { return m_fastTicks == 0 || m_refreshTicks == 0; }

    // Marks work that uses the receiver link or the lists while it runs (a
    // ScopeCount over it); nested ticks during it only repaint. The main window
    // marks the first-run setup's mode command so.
    int& ExclusiveWorkCount() { return m_exclusive; }

    int32_t m_startupTicks = 0;
    int32_t m_fastTicks = 0;
    int32_t m_refreshTicks = 0;
    int32_t m_sharingTicks = 5;
    int32_t m_minuteTicks = 15;
    int32_t m_ftpMinutes = 0;
    // Set by the Fixed Site and Mobile menu commands: a failed apply then puts the
    // mode back. Cleared only after a failed apply.
    bool m_modeChangedFromMenu = false;

private:
    void RunTick();
    void RunNestedTick();
    void RunDisplayFlags();
    void ApplyReceiverMode();
    void RunLogAndSplash();
    // Tells the user, once each, that the flight log cannot be written or the
    // settings cannot be saved; from the first tick after the splash.
    void TellStorageProblems();
    void RunFastCycle();
    // Between fast cycles: polls again when the last poll stopped with messages left.
    void HandOnMessagesLeft();
    // Between minute cycles: writes more of the minute's save while some is left.
    void SaveAircraftLeft();
    void MergeNetworkRecords();
    void UpdateInformationPane();
    void UpdateStatusBar();
    void RunRefreshCycle();
    void RunSharingCycle();
    void RunMinuteCycle();

    HeartbeatActions& m_actions;
    HeartbeatSession& m_session;
    GlobalConfig& m_config;
    int m_depth = 0;
    int m_exclusive = 0;
    bool m_splashGone = false;
    bool m_flightLogProblemTold = false;
    bool m_settingsProblemTold = false;
    bool m_referenceDataProblemsTold = false;
};
