// The live aircraft list: the aircraft heard by the receiver, their lookups, alerts and flight log.
#pragma once
#include <wx/string.h>
#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/FlightLogRecorder.h"
#include "db/TransactionWatcher.h"
#include "model/AircraftColumnId.h"
#include "model/AircraftRecord.h"
#include "model/zrAircraftRecordList.h"
#include "receiver/ReceiverMessage.h"

class wxWindow;

// Records are laid out by this list's column manager: the cell of column id X is at
// GetColumnPosition(X). The list owns every record's trail and pictures.
//
// A flight that begins while the flight log cannot be written (a full disk, another
// program's lock) gets its Flights row once the log writes again: the list keeps the
// start and first values it was first seen with until its row is in the file; so does
// the session's row, with its start time. A row
// inserted inside a transaction is in the file only once that commits; one that is
// rolled back (a commit that fails) waits again, so its id, which SQLite hands to the
// next row, is never used.
class zrAircraftList : public zrAircraftRecordList, private TransactionWatcher
{
public:
    // parent is the main window, the owner of alert notices (null in tests).
    explicit zrAircraftList(wxWindow* parent);
    // Closes every open flight, frees the records with their trails and pictures,
    // then saves the column order (and the configuration) and the alert list.
    virtual ~zrAircraftList();

    // Applies one receiver message: finds or creates the aircraft by its address,
    // writes the message's values, extends the trail when the position is plausible,
    // sets the status code and writes the flight log (the rows of a new aircraft, the
    // first values of its flight as they arrive). Anything but an "MSG" record of at
    // least 14 fields is ignored.
    void UpdateFromMessage(const ReceiverMessage& fields);
    // Ages the list: silent aircraft turn inactive, then are removed with their flight
    // closed; trail points older than the trail time-out are dropped; then the list
    // is sorted by the configured column.
    void DoMaintainance();
    // The sharing upload lines of every aircraft heard within the last 30 s, in list
    // order, each ended by CR LF; empty when none qualifies.
    wxString BuildUploadText() const;
    // One upload line (without its line end): address, UTC date and time of the last
    // message, callsign, altitude, ground speed, latitude, longitude, vertical rate,
    // squawk, 0, track.
    wxString BuildUploadLine(const AircraftRecord& record) const;

    // Flight log: one Sessions row per run, one Aircraft row per address, one
    // Flights row per appearance of an aircraft.
    void InsertSession();
    void CloseSession();
    void UpsertAircraft(AircraftRecord record);
    // The new FlightID, -1 when no row was inserted.
    int32_t InsertFlight(AircraftRecord record);
    void CloseFlight(AircraftRecord record);
    // Upserts every row's Aircraft row, in list order, in one transaction (begun here
    // when none is open).
    void SaveAllAircraft();
    // The same save spread over calls, so that a long list never holds the window's
    // thread: StartSavingAllAircraft takes the rows, in list order, and the time they
    // are written with; SaveAircraftWithin writes them for about the given time (always
    // a few), in one transaction of its own when none is open, each from its record's
    // cells as they are then, and puts each id found into its row. A row that leaves
    // the list before its turn is written all the same, from its cells as it left.
    // It returns whether some are left. A new start takes the rows again.
    void StartSavingAllAircraft();
    bool SaveAircraftWithin(std::chrono::milliseconds budget);
    bool AircraftLeftToSave() const { return m_saveNext < m_saveRecords.size() || !m_saveLeft.empty(); }
    // Closes the open flight of every aircraft (no Flights row is left without its
    // end), frees the trails and pictures the list owns and removes every record.
    void RemoveAllClosingFlights();
    // Writes the Flights rows of aircraft whose flight began while the flight log could
    // not take it (after the Sessions row, when that could not be written either), each
    // with its Aircraft row first, until the deadline: at least one, and only that one
    // while the log still cannot be written, as a try. A row that cannot be written
    // waits for a later call. An aircraft that leaves the list before its turn gets its
    // row as its flight is closed.
    void LogLateFlights(std::chrono::steady_clock::time_point deadline);
    // How many flights wait for their rows (or for their transaction's commit).
    size_t CountUnloggedFlights() const { return m_unloggedFlights.size(); }

    // The Sessions row of this run; -1 when none was inserted.
    int32_t m_sessionId = -1;

protected:
    // Deletes the trail and the pictures a record points to (the list owns them).
    void FreeOwnedObjects(AircraftRecord& record);
    // Gives a new record (its cells made, its address written) its reference data, and
    // raises its alert; address is the message's address in upper case.
    void InitialiseRecord(AircraftRecord& record, const ReceiverMessage& fields, const wxString& address);
    // The Operator Name: the airline that the Callsign cell names (empty for none).
    void NameAirline(AircraftRecord& record);
    // Removes the letter of a first value still to be logged and writes the cell's
    // text into that column of the aircraft's Flights row.
    void LogFirstValue(AircraftRecord& record, wxChar letter, FlightLogRecorder::FirstValue column,
                       AircraftColumnId id);
    // Appends a point for the message's position (its fields read as latitude and
    // longitude) when it is plausible; false when a point was made and refused.
    bool ExtendTrail(AircraftRecord& record, const ReceiverMessage& fields, double latitude, double longitude);
    // The flight log's recording statements; none while the program has no database.
    static std::optional<FlightLogRecorder> FlightLog();
    // The values of a record that a Flights row takes when it opens or closes.
    FlightLogRecorder::FlightValues FlightValuesOf(const AircraftRecord& record) const;
    // The reference texts of a record that its Aircraft row carries.
    FlightLogRecorder::AircraftTexts AircraftTextsOf(const AircraftRecord& record) const;
    // Puts the id an upsert found or made into the record's AircraftID cell: false when
    // it found none.
    bool TakeAircraftId(AircraftRecord& record, const FlightLogRecorder::UpsertResult& row) const;
    // A row due to the minute's save keeps what it is written from as it goes.
    void Removing(AircraftRecord& record) override;
    // Step 6 for a new aircraft: its Aircraft row, then its Flights row, whose id goes
    // into the FlightID cell; a row not known to be in the file yet is kept for later.
    void OpenFlight(AircraftRecord& record);

private:
    // A flight whose row is not known to be in the file.
    struct UnloggedFlight
    {
        enum class State
        {
            Waiting,  // no row: written by LogLateFlights or as the aircraft leaves
            Inserted, // inserted in the open transaction (its id in the FlightID cell)
            Logged    // written outside a transaction: forgotten at the next turn
        };
        AircraftRecord* m_record = nullptr;
        FlightLogRecorder::FlightValues m_first;
        wxString m_start;
        State m_state = State::Waiting;
    };
    void KeepUnloggedFlight(AircraftRecord& record, int32_t flightId, FlightLogRecorder::FlightValues first,
                            const wxString& start);
    // Writes the Sessions row of a session whose start could not write it: false when
    // it still cannot be inserted.
    bool LogLateSession(FlightLogRecorder& log);
    bool SessionRowToCome() const { return m_sessionId <= 0 && !m_sessionStart.empty(); }
    // Writes a waiting flight's Aircraft and Flights rows: false when the Flights row
    // could not be inserted (it waits on).
    bool LogLateFlight(FlightLogRecorder& log, UnloggedFlight& flight);
    // The waiting flight of a record that leaves the list, written before it is closed.
    void LogLateFlightOf(AircraftRecord& record);
    void ChangesCommitted() override;
    void ChangesRolledBack() override;

    // By record. The database's calls only mark them, except for a commit, which
    // forgets the Inserted ones: no walk over them ever runs a commit.
    std::unordered_map<const AircraftRecord*, UnloggedFlight> m_unloggedFlights;
    // The records of the Inserted ones: a commit or rollback sees to those alone.
    std::vector<const AircraftRecord*> m_insertedFlights;
    // The session's start as its row holds it (empty before InsertSession), and whether
    // that row was inserted in the open transaction.
    wxString m_sessionStart;
    bool m_sessionInserted = false;

    // What the Aircraft row of a row that left the list before its turn is written from.
    struct SavedAircraft
    {
        zrAircraftAttribute m_hexKey;
        wxString m_hex;
        FlightLogRecorder::AircraftTexts m_texts;
    };
    // Writes the rows left to save until the deadline (at least a few).
    void SaveAircraftUntil(FlightLogRecorder& log, std::chrono::steady_clock::time_point deadline);
    // Keeps what a row due to be saved is written from, as it leaves the list.
    void KeepRowToSave(const AircraftRecord& record);

    // The rows taken, in list order, from m_saveNext on still due; null for one that
    // left. Taking them copies no cell, so the start costs the window next to nothing
    // at thousands of aircraft.
    std::vector<AircraftRecord*> m_saveRecords;
    // Each taken record's place in m_saveRecords, by record: a leaving one is found.
    using SavePlace = std::pair<const AircraftRecord*, size_t>;
    static bool ByRecord(const SavePlace& a, const SavePlace& b);
    std::vector<SavePlace> m_savePlaces;
    std::vector<SavedAircraft> m_saveLeft;
    size_t m_saveNext = 0;
    wxString m_saveTime;
};
