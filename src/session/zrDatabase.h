// zrDatabase: the receiver session: feed server, flight log, receiver connection, lists, Mode-A/C rows and the poll.
#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

#include "log/EndStep.h"
#include "log/RepeatedFailureLog.h"
#include "net/zrDatabaseServer.h"
#include "receiver/PortQuestion.h"
#include "session/HeartbeatSession.h"
#include "model/ModeACRowList.h"
#include "session/Pelorix.h"
#include "receiver/ReceiverHooks.h"
#include "receiver/ReceiverMessage.h"

class wxWindow;
class zrAircraftList;
class zrNetworkList;
class zrConnectionReader;
class zrUsbReader;
class ReceiverStatusHandler;
class ReceiverReconnection;

// The main window derives from it. It runs on the GUI thread, apart from two
// threads of the receiver's: the intake that reads the port as its bytes arrive
// (SerialIntake), and a reconnection's waits (ReceiverReconnection). The heartbeat
// timer asks the session for its share of each tick (HeartbeatSession): the poll,
// the reconnection, the mode, the Mode-A/C expiry, the lists' upkeep and counts,
// and the feed. The waits while the receiver connects at the start let the
// framework run pending events, so a timer tick can arrive in the middle of that
// connection or of a poll: those ticks must not poll (IsBusyConnecting), and a
// nested poll or reconnection does nothing.
class zrDatabase : public zrDatabaseServer, public Pelorix, public HeartbeatSession
{
public:
    // Starts the feed server, then opens the flight log "Qelx.sqb" in the working
    // directory (g_database), attaches "DataSQL.sqb" and creates missing tables.
    // Failures are logged; construction always goes on.
    explicit zrDatabase(uint16_t feedPort = kFeedServerPort);
    virtual ~zrDatabase();
    zrDatabase(const zrDatabase&) = delete;
    zrDatabase& operator=(const zrDatabase&) = delete;

    // Finds (or asks for) the receiver's port, opens it, checks the firmware,
    // sends the mode and location, creates the lists, the rows and the status
    // handler and inserts the session row.
    void ConnectReceiver(wxWindow* parent);
    // One poll of the reader inside one SQL transaction.
    using HeartbeatSession::PollReceiver;
    void PollReceiver(PollBound bound) override;
    bool MessagesLeft() const override { return m_messagesLeft; }
    void ReadReceiver() override;
    // Takes the outcome of a reconnection that has ended; starts one, on a thread
    // of its own, when a poll found the receiver gone.
    void ReconnectReceiver() override;
    // From the start of a reconnection until its outcome has been taken: polls then
    // only hand on what is queued, and the receiver mode waits.
    bool IsReconnecting() const override { return m_reconnection != nullptr; }
    // Sends the mode and the receiver's location; the result of SetReceiverMode.
    bool SendHomePosition() override;
    // "COM%d" of the reader's port; "COM0" without a serial reader.
    wxString ReceiverPortName() const override;
    wxString FlightLogWriteProblem() const override;
    // Adds or refreshes the Mode-A/C row of a "$!KVZTAC" message.
    void UpdateModeAC(const ReceiverMessage& message);
    // Drops Mode-A/C rows older than 120 s.
    void ExpireModeAC() override;

    // The lists' share of the heartbeat; each does nothing (or counts 0) before the
    // receiver is connected.
    void ClearAircraftList() override;
    void ReloadColumnOrder() override;
    void MaintainLiveList() override;
    void SaveAllAircraft() override;
    bool AircraftLeftToSave() const override;
    void SaveAircraftLeft() override;
    int CountLiveAircraft() const override;
    int CountPositionedAircraft() const override;
    void FillNetworkFromHexDatabase() override;
    void AddNetworkRecord(const AircraftRecord& record) override;
    void UpdateNetworkTrails() override;
    void MaintainNetworkList() override;
    int CountNetworkAircraft() const override;
    std::optional<wxString> FindRegistration(const wxString& hex) const override;
    void SendFeedLine(const wxString& line) override;
    void ServiceFeed() override;
    // Ends a reconnection under way, closes the port and deletes the lists (closing
    // every open flight) and the rows.
    void Shutdown();
    // Ends the receiver's threads (a reconnection under way, the intake), joined.
    void StopReceiverThreads();

    // True while a connection or reconnection runs (it yields to the framework).
    bool IsBusyConnecting() const { return m_connecting > 0; }
    bool IsPolling() const { return m_polling > 0; }

    // Closes the session row and every open flight (the live list goes with
    // them). Every end of the program after the session started runs this first.
    void CloseFlightLog();

    zrAircraftList* m_aircraftList = nullptr;
    zrNetworkList* m_networkList = nullptr;
    ModeACRowArray* m_modeACRows = nullptr;
    ReceiverStatusHandler* m_statusHandler = nullptr;
    bool m_restartReader = false;
    zrConnectionReader* m_reader = nullptr;

    // How this session asks for a port; starts as the program-wide question.
    PortQuestion m_askForPort;
    // Tests shorten the poll's budget to stand for a machine too loaded to hand on more.
    void SetPollBudgetForTests(std::chrono::milliseconds budget) { m_pollBudget = budget; }

private:
    // The longest a poll hands messages on once it has handed on its first few.
    std::chrono::milliseconds m_pollBudget;
    // The longest one tick writes the minute's save for.
    std::chrono::milliseconds m_saveBudget;

    // Attaches "DataSQL.sqb" to the open flight log; a file that is there but
    // cannot be used is kept for the user.
    void AttachStoredData();

    int m_connecting = 0;
    int m_polling = 0;
    bool m_transactionOpen = false;
    bool m_messagesLeft = false;
    ReceiverHooks m_previousHooks;
    // The poll's and the reconnection's lines while the receiver is away: said
    // once, counted while it stays away, the counts logged when a poll finds it
    // receiving again.
    RepeatedFailureLog m_receiverAway;
    // Takes a reconnection's outcome once it has ended.
    void FinishReconnection();

    std::unique_ptr<ReceiverReconnection> m_reconnection;
    // While the session lives, every end of the program closes its flight log first,
    // and ends the receiver's threads before what they use goes.
    EndStep m_closeFlightLogAtEnd;
    EndStep m_stopThreadsAtEnd;
};
