// zrDatabase: the receiver session: feed server, flight log, receiver connection, lists, Mode-A/C rows and the poll.
#include "session/zrDatabase.h"

#include "log/ScopeCount.h"

#include <chrono>
#include <ctime>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "log/ProgramLog.h"
#include "config/GlobalConfig.h"
#include "db/FlightLogTransaction.h"
#include "db/SQLiteDatabase.h"
#include "model/ReferenceDataProblems.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "receiver/ConnectionStatusText.h"
#include "receiver/ReceiverCommands.h"
#include "receiver/ReceiverStatusHandler.h"
#include "receiver/zrUsbReader.h"
#include "session/ReceiverReconnection.h"

namespace
{
// Messages handed on by one poll at most, and the longest a poll hands them on
// for once it has handed on its first few; anything beyond waits for the next
// poll, which the heartbeat runs at its next tick while messages are left. The
// time bound keeps the window answering when the port is flooded or the machine
// cannot keep up: what the receiver sends beyond what the polls take in waits in
// the reader's queue, then in the intake (SerialIntake), then in the port, which
// drops what it cannot hold. A message takes a few microseconds to hand on, so 20 ms hands on
// thousands, many times what a receiver sends in a tick, and a backlog drains within
// a few ticks; on a loaded machine, which stretches the rest of a tick's work, the
// bound leaves the window most of the tick.
constexpr int kMaxMessagesPerPoll = 1000000;
constexpr int kMessagesBeforeTimeBound = 16;
constexpr std::chrono::milliseconds kPollHandBudget(20);
// The longest one tick writes the minute's save of every aircraft for: at 10,000
// aircraft the whole save takes about 0.15 s on an idle machine, several
// times that on a loaded one, which the window would not answer in, so it goes on at
// the next ticks. With the poll beside it (half a whole poll's time), a tick's bounded
// work stays within a whole poll's time.
constexpr std::chrono::milliseconds kSaveBudget(kPollHandBudget / 2);

// Lets the framework run pending events. The core has no windows to disable;
// the window code may put wxSafeYield into the receiver hooks instead.
void YieldToFramework()
{
    // The base library's application object: wxTheApp would name the GUI class.
    if (wxAppConsole* app = wxAppConsole::GetInstance())
        app->Yield(true);
}

void Yield()
{
    if (GetReceiverHooks().m_yield)
        GetReceiverHooks().m_yield();
}

int ConfiguredReceiverMode()
{
    return g_globalConfig != nullptr ? g_globalConfig->ReceiverMode : 0;
}

void SetConnectionStatus(const wxString& text)
{
    if (g_globalConfig != nullptr)
        g_globalConfig->m_connectionStatus = text;
}
} // namespace

zrDatabase::zrDatabase(uint16_t feedPort)
    : zrDatabaseServer(feedPort),
      m_closeFlightLogAtEnd(EndStepOrder::CloseFlightLog, "close the flight log", [this] { CloseFlightLog(); }),
      m_stopThreadsAtEnd(EndStepOrder::JoinWorkers, "end the receiver's threads", [this] { StopReceiverThreads(); })
{
    // One flight log per program; a second session (tests) replaces the first.
    delete g_database;
    g_database = new SQLiteDatabase();
    // Without the flight log there is no connection to attach the stored data to:
    // the one fault to tell is the flight log's own (its write problem), not a
    // second one about a file that is fine.
    if (g_database->ConnectToFile("Qelx.sqb"))
        AttachStoredData();
    g_database->CreateTables();
    // The poll's commits must not wait for a busy disk on the window's thread.
    g_database->UseWriteAheadLog();
    m_restartReader = false;
    m_reader = nullptr;
    m_askForPort = ProgramPortQuestion();
    m_pollBudget = kPollHandBudget;
    m_saveBudget = kSaveBudget;

    ReceiverHooks& hooks = GetReceiverHooks();
    m_previousHooks = hooks;
    hooks.m_yield = [] { YieldToFramework(); };
}

void zrDatabase::AttachStoredData()
{
    // The stored aircraft data is optional; a file that is there but cannot be read
    // (no database, or no table of the data in it) is logged and told to the user.
    wxString why;
    const bool attached = g_database->Attach("DataSQL.sqb", &why);
    if (wxFileName::FileExists("DataSQL.sqb"))
    {
        if (!attached)
            ReferenceDataProblems::Keep("DataSQL.sqb: " + why);
        else if (!g_database->TableExists("AircraftData"))
            ReferenceDataProblems::Report("DataSQL.sqb: the table AircraftData cannot be read: " +
                                          g_database->LastErrorText());
    }
}

zrDatabase::~zrDatabase()
{
    Shutdown();
    if (g_database != nullptr)
    {
        g_database->EndWriteAheadLog();
        g_database->EndWriteFailureRun();
    }
    delete m_statusHandler;
    m_statusHandler = nullptr;
    delete m_reader;
    m_reader = nullptr;
    ReceiverHooks& hooks = GetReceiverHooks();
    hooks.m_yield = m_previousHooks.m_yield;
}

void zrDatabase::ConnectReceiver(wxWindow* parent)
{
    if (m_connecting > 0 || m_reader != nullptr)
        return;
    ScopeCount busy(m_connecting);
    LogMessage("Starting Finding port");
    zrUsbReader* reader = new zrUsbReader();
    const int found = reader->FindReceiverPort();
    LogMessage("Starting connect");
    if (found > 0)
    {
        reader->SetPort(found);
    }
    else if (m_askForPort)
    {
        reader->SetPort(m_askForPort(parent, *reader));
    }
    else
    {
        // Nobody to ask: the firmware check below ends the program.
        LogMessage("No receiver found and no port dialog to ask for one");
    }
    LogMessage("Starting Opening");
    reader->OpenPort();
    // The receiver restarts after the DTR pulse; give it time.
    for (int i = 0; i < 5; ++i)
    {
        wxSleep(1);
        Yield();
    }
    if (!CheckFirmwareVersion(*reader))
    {
        // Only reached when the program's end was stopped (tests).
        delete reader;
        return;
    }
    LogMessage("Connected to receiver");
    m_reader = reader;

    float latitude = 0, longitude = 0;
    GetReceiverLocation(latitude, longitude);
    const int mode = ConfiguredReceiverMode();
    SetReceiverMode(*reader, mode != 0, latitude, longitude);
    // From here the receiver streams: its bytes are read as they arrive, while the
    // lists are made and from then on between the ticks.
    reader->StartIntake();
    SetConnectionStatus(ConnectionStatusText(FormatPortName(reader->m_comNumber), mode));

    m_aircraftList = new zrAircraftList(parent);
    m_networkList = new zrNetworkList(parent, m_aircraftList);
    m_modeACRows = new ModeACRowArray();
    m_statusHandler = new ReceiverStatusHandler(reader);
    m_aircraftList->InsertSession();
}

void zrDatabase::PollReceiver(PollBound bound)
{
    // A tick that arrives during the yields of a connection, or inside a poll
    // (a message box opened by a consumer), must not poll again.
    if (m_reader == nullptr || m_polling > 0 || m_connecting > 0)
        return;
    ScopeCount polling(m_polling);
    if (g_database != nullptr)
    {
        // While another connection writes the file (the checkpoint thread starting the
        // write-ahead log again, for as long as the disk takes), the messages wait in
        // the reader for a later tick, rather than the window's thread for the disk.
        if (g_database->TryBegin() == SQLiteDatabase::BeginResult::Busy)
        {
            m_messagesLeft = true;
            return;
        }
        m_transactionOpen = true;
    }
    // While a reconnection holds the link, the poll hands on what is queued and
    // leaves the link alone: the reconnection tells whether the receiver is back.
    const bool reconnecting = m_reconnection != nullptr;
    if (!reconnecting)
    {
        if (!m_reader->IsReceiving())
        {
            m_receiverAway.Failure("Database: Not recieving, setting flag to restart.");
            SetConnectionStatus("Reconnecting to receiver");
            m_restartReader = true;
        }
        else
            m_receiverAway.EndRun();
    }
    auto budget = bound == PollBound::BesideUpkeep ? m_pollBudget / 2 : m_pollBudget;
    // This poll's commit will wait for the disk (the log starts again): half the time
    // is left for that wait.
    if (g_database != nullptr && g_database->NextCommitWaitsForDisk())
        budget /= 2;
    const auto deadline = std::chrono::steady_clock::now() + budget;
    int handed = 0;
    do
    {
        ReceiverMessage message = m_reader->ReadMessage();
        if (message.GetCount() > 1 && IsTag(message[0], "$!KVZTDE"))
            LogMessage(wxString::Format("Receiver: %s", message[1]));
        if (m_aircraftList != nullptr)
            m_aircraftList->UpdateFromMessage(message);
        UpdateModeAC(message);
        // The mode check would send the mode on the link the reconnection holds; the
        // reconnection sends the configured mode itself when the receiver is back.
        if (m_statusHandler != nullptr && !reconnecting)
            m_statusHandler->ReceiverModeCheck(message);
    } while (m_reader != nullptr && m_reader->MoreMessages() && ++handed < kMaxMessagesPerPoll &&
             (handed < kMessagesBeforeTimeBound || std::chrono::steady_clock::now() < deadline));
    m_messagesLeft = m_reader != nullptr && m_reader->MoreMessages();
    // Flights that began while the flight log could not be written get their rows in
    // what is left of the poll's time (at least one), inside its commit.
    if (m_aircraftList != nullptr)
        m_aircraftList->LogLateFlights(deadline);
    if (m_transactionOpen && g_database != nullptr)
        g_database->Execute("END TRANSACTION;");
    m_transactionOpen = false;
}

void zrDatabase::ReadReceiver()
{
    if (m_reader == nullptr || m_polling > 0 || m_connecting > 0 || m_reconnection != nullptr)
        return;
    m_reader->ReadWaitingLines();
}

void zrDatabase::ReconnectReceiver()
{
    if (m_connecting > 0 || m_polling > 0)
        return;
    FinishReconnection();
    if (!m_restartReader || m_reader == nullptr || m_reconnection != nullptr)
        return;
    m_restartReader = false;
    m_receiverAway.Failure("Database: Reconnecting.");
    SetConnectionStatus("Reconnecting to receiver");
    zrUsbReader* reader = dynamic_cast<zrUsbReader*>(m_reader);
    if (reader == nullptr)
    {
        // A reader without a port of its own reconnects in place.
        ScopeCount busy(m_connecting);
        m_reader->Reconnect();
        return;
    }
    // What the intake took before the loss is queued for the polls; then the
    // reconnection's thread holds the link until it ends.
    reader->StopIntake();
    m_reconnection = std::make_unique<ReceiverReconnection>(*reader, ReconnectSettings::FromConfig());
}

void zrDatabase::FinishReconnection()
{
    if (m_reconnection == nullptr || !m_reconnection->Finished())
        return;
    const ReconnectOutcome outcome = m_reconnection->Outcome();
    const ReconnectSettings settings = m_reconnection->Settings();
    m_reconnection.reset(); // joins the thread, which has ended
    // The firmware check's failure ends the program here, on the window's thread,
    // through its usual end: flights and session closed first.
    if (zrUsbReader* reader = dynamic_cast<zrUsbReader*>(m_reader))
        reader->FinishReconnection(outcome, settings);
}

void zrDatabase::StopReceiverThreads()
{
    zrUsbReader* reader = dynamic_cast<zrUsbReader*>(m_reader);
    if (m_reconnection != nullptr)
    {
        m_reconnection.reset(); // tells it to stop and joins it
        if (reader != nullptr)
        {
            ReconnectOutcome stopped;
            stopped.stopped = true;
            reader->FinishReconnection(stopped, ReconnectSettings());
        }
    }
    if (reader != nullptr)
        reader->m_link.StopIntake();
}

bool zrDatabase::SendHomePosition()
{
    zrUsbReader* reader = dynamic_cast<zrUsbReader*>(m_reader);
    if (reader == nullptr)
        return false;
    // The link is the reconnection's until it ends: the mode cannot be sent, as on
    // a closed link.
    if (m_reconnection != nullptr)
    {
        LogMessage("Changing reciever problem. Could not change modes.");
        return false;
    }
    float latitude = 0, longitude = 0;
    GetReceiverLocation(latitude, longitude);
    const int mode = ConfiguredReceiverMode();
    if (!SetReceiverMode(*reader, mode != 0, latitude, longitude))
        return false;
    // The receiver took the mode: the status bar names it from now on.
    SetConnectionStatus(ConnectionStatusText(FormatPortName(reader->m_comNumber), mode));
    return true;
}

void zrDatabase::UpdateModeAC(const ReceiverMessage& message)
{
    if (m_modeACRows != nullptr)
        m_modeACRows->ApplyMessage(message, std::time(nullptr));
}

void zrDatabase::ExpireModeAC()
{
    if (m_modeACRows != nullptr)
        m_modeACRows->ExpireRows(std::time(nullptr));
}

void zrDatabase::Shutdown()
{
    StopReceiverThreads();
    if (zrUsbReader* reader = dynamic_cast<zrUsbReader*>(m_reader))
        reader->ClosePort();
    {
        // Every flight closed in one commit, not one commit per aircraft.
        FlightLogTransaction closing(g_database);
        delete m_aircraftList; // closes every open flight
    }
    m_aircraftList = nullptr;
    delete m_networkList;
    m_networkList = nullptr;
    delete m_modeACRows;
    m_modeACRows = nullptr;
}

void zrDatabase::CloseFlightLog()
{
    // An end in the middle of a poll keeps what the poll wrote so far.
    if (m_transactionOpen && g_database != nullptr)
        g_database->Execute("END TRANSACTION;");
    m_transactionOpen = false;
    if (m_aircraftList != nullptr)
    {
        // The session's end and every flight's end in one commit.
        FlightLogTransaction closing(g_database);
        m_aircraftList->CloseSession();
        delete m_networkList;
        m_networkList = nullptr;
        delete m_aircraftList; // closes every open flight
        m_aircraftList = nullptr;
    }
    // The file on its own holds the whole flight log again; the log says how often
    // each failure of a spell still under way came.
    if (g_database != nullptr)
    {
        g_database->EndWriteAheadLog();
        g_database->EndWriteFailureRun();
    }
}
