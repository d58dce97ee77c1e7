// The live aircraft list: the aircraft heard by the receiver, their lookups, alerts and flight log.
#pragma once
#include <wx/string.h>
#include <cstdint>

#include "model/AircraftAlerts.h"
#include "model/AircraftColumnId.h"
#include "model/AircraftRecord.h"
#include "model/zrAcHexInfo.h"
#include "model/zrAcStatus.h"
#include "model/zrAircraftRecordList.h"
#include "model/zrAircraftAttribute.h"
#include "model/zrAircraftListIDManager.h"
#include "model/zrAirlinerInfo.h"
#include "receiver/ReceiverMessage.h"

class wxWindow;

// Records are laid out by this list's column manager: the cell of column id X is at
// GetColumnPosition(X). The list owns every record's trail and pictures.
class zrAircraftList : public zrAircraftRecordList
{
public:
    // parent is the main window, the owner of alert notices (null in tests).
    explicit zrAircraftList(wxWindow* parent);
    // Closes every open flight, frees the records with their trails and pictures,
    // then saves the column order (and the configuration) and the alert list.
    virtual ~zrAircraftList();

    // The same through the column manager, by column id.
    int GetColumnPosition(AircraftColumnId id) const { return m_columns.GetColumnPosition(id); }
    zrAircraftAttribute GetAttributeById(size_t row, AircraftColumnId id) const
    {
        return GetAttributeByColumn(row, GetColumnPosition(id));
    }
    // Overwrites one cell by value; false when the row or cell does not exist.
    bool SetAttributeById(size_t row, AircraftColumnId id, const zrAircraftAttribute& value);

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
    void SaveAllAircraft();
    // Closes the open flight of every aircraft (no Flights row is left without its
    // end), frees the trails and pictures the list owns and removes every record.
    void RemoveAllClosingFlights();

    zrAcHexInfo& GetHexInfo() { return m_hexInfo; }
    zrAirlinerInfo& GetAirlinerInfo() { return m_airlinerInfo; }
    zrAcStatus& GetStatus() { return m_status; }
    AircraftAlerts& GetAlerts() { return m_alerts; }
    zrAircraftListIDManager& GetColumns() { return m_columns; }
    const zrAircraftListIDManager& GetColumns() const { return m_columns; }

    // The Sessions row of this run; -1 when none was inserted.
    int32_t m_sessionId = -1;

protected:
    // The display text of a cell by column id; empty when the record lacks it.
    wxString CellText(const AircraftRecord& record, AircraftColumnId id) const;
    // Deletes the trail and the pictures a record points to (the list owns them).
    void FreeOwnedObjects(AircraftRecord& record);
    // The cell of a column id in a record of this list; null when the record lacks it.
    zrAircraftAttribute* CellOf(AircraftRecord& record, AircraftColumnId id) const
    {
        return record.Cell(GetColumnPosition(id));
    }
    // Gives a new record its cells and reference data, and raises its alert.
    void InitialiseRecord(AircraftRecord& record, const ReceiverMessage& fields, const wxString& address,
                          int32_t addressValue);
    // Removes the letter of a first value still to be logged and writes the cell's
    // text into that column of the aircraft's Flights row.
    void LogFirstValue(AircraftRecord& record, wxChar letter, const char* column, AircraftColumnId id);
    // Appends a point for the message's position when it is plausible; false when a
    // point was made and refused.
    bool ExtendTrail(AircraftRecord& record, const ReceiverMessage& fields);

    // Built in this order after the records, destroyed in the reverse order.
    zrAcHexInfo m_hexInfo;
    zrAirlinerInfo m_airlinerInfo;
    zrAcStatus m_status;
    AircraftAlerts m_alerts;
    zrAircraftListIDManager m_columns;
};
