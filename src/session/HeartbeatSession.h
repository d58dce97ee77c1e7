// The work the heartbeat timer asks of the receiver session: the receiver link, the lists' upkeep, counts and lookups, the feed.
#pragma once
#include <wx/string.h>
#include <optional>

class AircraftRecord;

// zrDatabase does this work on its own reader, lists, rows and feed server; none of
// it needs a window. The heartbeat's schedule decides when each call runs; tests
// implement these with a recorder.
class HeartbeatSession
{
public:
    virtual ~HeartbeatSession() = default;

    // The receiver.
    // Reconnects when a poll found the receiver gone.
    virtual void ReconnectReceiver() = 0;
    // One poll of the reader inside one SQL transaction, bounded in time so that the
    // window keeps answering. The fast cycle's poll shares its tick with the lists'
    // upkeep, the grids and the panes, which at thousands of aircraft take about as
    // long again: it is bounded at half the time, and the next ticks take in what it
    // leaves. The minute's tick, which takes the rows of the minute's save, and the
    // ticks that write them poll for half the time too.
    enum class PollBound
    {
        WholeTick,
        BesideUpkeep,
    };
    virtual void PollReceiver(PollBound bound) = 0;
    void PollReceiver() { PollReceiver(PollBound::WholeTick); }
    // Whether the last poll stopped at its bound with messages still queued. The
    // heartbeat then polls again at the next tick instead of the next fast cycle, so
    // that intake follows a busy receiver whenever the window's thread has time.
    virtual bool MessagesLeft() const = 0;
    // Converts what the receiver sent into the reader's queue between polls (the
    // intake's thread takes the bytes from the port as they arrive; this turns them
    // into lines on the window's thread, once a tick rather than once a poll).
    virtual void ReadReceiver() = 0;
    // Sends the receiver mode and location; false when the receiver refused or is gone.
    virtual bool SendHomePosition() = 0;
    // A reconnection runs on its own thread; the receiver mode is sent once it is over.
    virtual bool IsReconnecting() const { return false; }
    // "COM%d" of the receiver's port.
    virtual wxString ReceiverPortName() const = 0;
    // Drops Mode-A/C rows older than 120 s.
    virtual void ExpireModeAC() = 0;

    // The live list.
    // Empties it: closes every record's open flight, frees its trail and pictures and
    // deletes it.
    virtual void ClearAircraftList() = 0;
    // Reloads the live list's column order from the settings.
    virtual void ReloadColumnOrder() = 0;
    virtual void MaintainLiveList() = 0;
    // Starts saving every aircraft of the live list: takes what each one's Aircraft row
    // is written from; SaveAircraftLeft writes them at the next ticks, bounded in time
    // as a poll is.
    virtual void SaveAllAircraft() = 0;
    // Whether the save started last has aircraft left to write. The heartbeat then
    // writes more at each next tick, until none are left.
    virtual bool AircraftLeftToSave() const = 0;
    virtual void SaveAircraftLeft() = 0;
    virtual int CountLiveAircraft() const = 0;
    // Live-list records with a non-empty Longitude cell.
    virtual int CountPositionedAircraft() const = 0;

    // The network list.
    virtual void FillNetworkFromHexDatabase() = 0;
    // Hands one downloaded record to the network list (AddOrUpdateRecord).
    virtual void AddNetworkRecord(const AircraftRecord& record) = 0;
    virtual void UpdateNetworkTrails() = 0;
    virtual void MaintainNetworkList() = 0;
    virtual int CountNetworkAircraft() const = 0;

    // The Registration text of the aircraft with the address, first in the live list,
    // else in the network list (empty when the record has no such cell); none when
    // neither list holds it.
    virtual std::optional<wxString> FindRegistration(const wxString& hex) const = 0;

    // The feed server.
    // Queues one "MSG," line for every feed client.
    virtual void SendFeedLine(const wxString& line) = 0;
    // One round of the feed server's socket work: accepts new clients, logs what they
    // send, writes out their queues and drops the clients that have gone.
    virtual void ServiceFeed() = 0;

    // Why the flight log cannot be written now ("<path>: <cause>"); empty while it can.
    virtual wxString FlightLogWriteProblem() const = 0;
};
