// The heartbeat timer's schedule: which work each 100 ms tick runs, with its counters and request flags.
#include "app/HeartbeatSchedule.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "app/HeartbeatActions.h"
#include "app/HeartbeatTexts.h"
#include "app/StatusBarModel.h"
#include "app/ToolbarModel.h"
#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"
#include "log/ScopeCount.h"
#include "net/SharingHandOver.h"
#include "model/AircraftRecord.h"
#include "receiver/ConnectionStatusText.h"
#include "session/HeartbeatSession.h"

namespace
{
// Tests the flag and clears it before the caller runs its work.
bool TakeFlag(bool& flag)
{
    if (!flag)
        return false;
    flag = false;
    return true;
}
} // namespace

HeartbeatSchedule::HeartbeatSchedule(HeartbeatActions& actions, HeartbeatSession& session, GlobalConfig& config)
    : m_actions(actions), m_session(session), m_config(config)
{}

void HeartbeatSchedule::OnTick()
{
    {
        const bool exclusive = m_exclusive > 0;
        ScopeCount guard(m_depth);
        if (exclusive)
            RunNestedTick();
        else
            RunTick();
    }
    // Every tick, after its work: the lines a fast cycle queued leave on the same tick.
    m_session.ServiceFeed();
}

void HeartbeatSchedule::RunNestedTick()
{
    RunDisplayFlags();
    if (g_logChanged.exchange(0) != 0)
        m_actions.RefreshLogPane();
}

void HeartbeatSchedule::RunDisplayFlags()
{
    if (TakeFlag(m_config.m_locationsChanged))
        m_actions.SetWaypointChoices(WaypointEntries(m_config.m_locations));
    if (TakeFlag(m_config.m_refreshAircraftGrid))
        m_actions.ResyncGrid(MainGrid::Aircraft);
    if (TakeFlag(m_config.m_listColoursChanged))
        m_actions.ApplyListColours();
}

void HeartbeatSchedule::RunTick()
{
    if (TakeFlag(m_config.m_openViewerRequest))
        m_actions.OpenAircraftViewer(m_config.m_selectedHex);
    RunDisplayFlags();
    // A reconnection holds the receiver's link on its own thread: the mode goes out
    // once it is over, as it did when the reconnection held the tick.
    if (m_config.m_applyReceiverMode && !m_session.IsReconnecting())
        ApplyReceiverMode();
    if (TakeFlag(m_config.m_clearAircraftList))
    {
        ScopeCount exclusive(m_exclusive);
        m_session.ClearAircraftList();
        m_actions.ResyncGrid(MainGrid::Aircraft);
        m_actions.RefreshAircraftGrid();
    }

    if (m_startupTicks <= 4)
        ++m_startupTicks;
    if (m_startupTicks == 4)
    {
        m_actions.RefreshAircraftGrid();
        if (m_config.FirstRun)
            m_actions.RunFirstRunSetup();
        m_startupTicks = kStartupDone;
    }
    if (m_startupTicks != kStartupDone)
        return;

    RunLogAndSplash();
    TellStorageProblems();
    m_session.ReadReceiver();

    if (m_fastTicks >= kFastPeriod)
    {
        RunFastCycle();
    }
    else
    {
        ++m_fastTicks;
        HandOnMessagesLeft();
    }

    if (m_refreshTicks >= kRefreshPeriod)
        RunRefreshCycle();
    else
        ++m_refreshTicks;

    if (m_sharingTicks >= kSharingPeriod)
        RunSharingCycle();
    else
        ++m_sharingTicks;

    if (m_minuteTicks >= kMinutePeriod)
        RunMinuteCycle();
    else
    {
        ++m_minuteTicks;
        SaveAircraftLeft();
    }
}

void HeartbeatSchedule::ApplyReceiverMode()
{
    m_config.m_applyReceiverMode = false;
    const int32_t locationId = m_config.m_receiverLocationId;
    if (locationId != -1 && static_cast<size_t>(locationId) >= m_config.m_locations.size())
    {
        m_config.ReceiverMode = 0;
        m_actions.MarkReceiverMode(0);
    }
    bool sent;
    {
        ScopeCount exclusive(m_exclusive);
        sent = m_session.SendHomePosition();
    }
    if (!sent)
    {
        LogMessage("Reverting changes");
        if (m_modeChangedFromMenu)
        {
            if (m_config.ReceiverMode == 0)
            {
                m_config.ReceiverMode = 1;
                m_actions.MarkReceiverMode(1);
            }
            else if (m_config.ReceiverMode == 1)
            {
                m_config.ReceiverMode = 0;
                m_actions.MarkReceiverMode(0);
            }
        }
        m_modeChangedFromMenu = false;
        m_actions.ShowMessage(kReceiverModeFailedText, kMessageCaption);
    }
    m_config.m_connectionStatus = ConnectionStatusText(m_session.ReceiverPortName(), m_config.ReceiverMode);
}

void HeartbeatSchedule::RunLogAndSplash()
{
    if (g_logChanged.exchange(0) == 0)
        return;
    m_actions.RefreshLogPane();
    const bool destroyed = m_actions.DestroySplash();
    m_splashGone = true;
    if (destroyed && m_config.m_lowSpec && m_config.m_outlines.empty())
        m_actions.ShowMessage(kLowSpecWarningText, kLowSpecWarningCaption);
}

void HeartbeatSchedule::TellStorageProblems()
{
    if (!m_splashGone)
        return;
    // Marked as told before the message box, whose ticks come back here.
    const wxString flightLog = m_flightLogProblemTold ? wxString() : m_session.FlightLogWriteProblem();
    if (!flightLog.empty())
    {
        m_flightLogProblemTold = true;
        m_actions.ShowMessage(FlightLogProblemText(flightLog), kFlightLogProblemCaption);
    }
    const wxString settings = m_settingsProblemTold ? wxString() : m_config.GetSaveProblem();
    if (!settings.empty())
    {
        m_settingsProblemTold = true;
        m_actions.ShowMessage(SettingsProblemText(settings), kSettingsProblemCaption);
    }
    if (!m_referenceDataProblemsTold && !m_config.m_referenceDataProblems.empty())
    {
        m_referenceDataProblemsTold = true;
        m_actions.ShowMessage(ReferenceDataProblemText(m_config.m_referenceDataProblems), kReferenceDataProblemCaption);
    }
}

void HeartbeatSchedule::RunFastCycle()
{
    ScopeCount exclusive(m_exclusive);
    m_session.ReconnectReceiver();
    m_session.FillNetworkFromHexDatabase();
    MergeNetworkRecords();

    // Lines the poll below queues go out on the next cycle.
    wxArrayString lines;
    lines.swap(m_config.m_feedLines);
    for (const wxString& line : lines)
        m_session.SendFeedLine(line);

    m_fastTicks = 0;
    m_session.PollReceiver(HeartbeatSession::PollBound::BesideUpkeep);

    m_session.MaintainLiveList();
    m_session.MaintainNetworkList();
    m_actions.ResyncGrid(MainGrid::Aircraft);
    m_actions.ResyncGrid(MainGrid::Network);
    if (m_actions.IsGridShown(MainGrid::ModeAC))
        m_actions.ResyncGrid(MainGrid::ModeAC);

    UpdateInformationPane();
    UpdateStatusBar();

    if (TakeFlag(m_config.m_columnsChanged))
    {
        m_session.ClearAircraftList();
        m_actions.ResyncGrid(MainGrid::Aircraft);
        m_actions.RefreshAircraftGrid();
        m_session.ReloadColumnOrder();
        m_actions.RestoreColumnWidths();
    }
}

void HeartbeatSchedule::HandOnMessagesLeft()
{
    // A poll stops at its time bound to keep the window answering. Waiting for the
    // next fast cycle would then take in a fixed share of wall time, which a loaded
    // machine fills with few messages: the receiver's lines pile up in the port and
    // are dropped there, and aircraft go unheard long enough to start new flights.
    // So the poll goes on at every tick (each bounded the same way) until nothing is
    // left; the lists' upkeep, the grids and the panes keep the fast cycle's pace.
    // The minute's cycle (which takes the rows to save) and the save's later parts
    // share their ticks as the upkeep does.
    if (!m_session.MessagesLeft())
        return;
    ScopeCount exclusive(m_exclusive);
    const bool shared = m_minuteTicks >= kMinutePeriod || m_session.AircraftLeftToSave();
    m_session.PollReceiver(shared ? HeartbeatSession::PollBound::BesideUpkeep
                                  : HeartbeatSession::PollBound::WholeTick);
}

void HeartbeatSchedule::SaveAircraftLeft()
{
    // The minute's save is bounded per tick as the polls are; what one tick leaves the
    // next writes.
    if (!m_session.AircraftLeftToSave())
        return;
    ScopeCount exclusive(m_exclusive);
    m_session.SaveAircraftLeft();
}

void HeartbeatSchedule::MergeNetworkRecords()
{
    // The records and both flags change under the hand-over's one lock: the worker
    // clears busy and sets ready last, and no new cycle starts before the last of
    // its records is merged. A large cycle is merged over several fast cycles, so
    // the window never waits long for it.
    if (!m_config.SharingEnabled)
        return;
    SharingHandOver handOver(m_config);
    std::vector<std::shared_ptr<AircraftRecord>> records;
    if (!handOver.TakeRecords(records, SharingHandOver::kMergedRecordsPerFastCycle))
        return;
    for (const std::shared_ptr<AircraftRecord>& incoming : records)
    {
        if (!incoming)
            continue;
        AircraftRecord copy;
        copy.DoCopy(*incoming);
        copy.m_flag = incoming->m_flag;
        m_session.AddNetworkRecord(copy);
    }
    handOver.MergeDone();
    m_session.UpdateNetworkTrails();
}

void HeartbeatSchedule::UpdateInformationPane()
{
    const std::optional<wxString> registration = m_session.FindRegistration(m_config.m_selectedHex);
    if (registration)
    {
        if (*registration != m_actions.PhotoRegistration())
            m_actions.SearchForImages(*registration);
        m_actions.ResyncGrid(MainGrid::Aircraft);
    }
    m_actions.UpdatePicture();
}

void HeartbeatSchedule::UpdateStatusBar()
{
    m_actions.SetStatusText(TrackingStatusText(m_session.CountPositionedAircraft(), m_session.CountLiveAircraft(),
                                               m_config.SharingEnabled,
                                               m_config.SharingEnabled ? m_session.CountNetworkAircraft() : 0,
                                               m_config.m_sharingProgress.load()),
                            0);
    m_actions.SetStatusText(m_config.m_distanceText, 1);
    m_actions.SetStatusText(m_config.m_connectionStatus, 2);
}

void HeartbeatSchedule::RunRefreshCycle()
{
    ScopeCount exclusive(m_exclusive);
    if (m_actions.IsGridShown(MainGrid::Network))
        m_actions.ResyncGrid(MainGrid::Network);
    m_session.MaintainLiveList();
    m_session.MaintainNetworkList();
    m_session.ExpireModeAC();
    m_actions.ResyncGrid(MainGrid::Aircraft);
    m_refreshTicks = 0;
    g_logChanged = 1;
}

void HeartbeatSchedule::RunSharingCycle()
{
    if (m_config.SharingEnabled)
        m_actions.UploadSharedPositions();
    m_sharingTicks = 0;
}

void HeartbeatSchedule::RunMinuteCycle()
{
    ScopeCount exclusive(m_exclusive);
    if (m_ftpMinutes >= m_config.FTPScreenshotTimeRate && m_config.FTPScreenshotAutomaticUpload)
    {
        m_ftpMinutes = 0;
        m_actions.StartFtpUpload(MakeFtpUploadRequest(m_config));
    }
    else
    {
        ++m_ftpMinutes;
    }
    m_session.SaveAllAircraft();
    m_minuteTicks = 0;
    g_logChanged = 1;
}
