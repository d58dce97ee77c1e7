// The live aircraft list: the aircraft heard by the receiver, their lookups, alerts and flight log.
#pragma once
#include <wx/string.h>
#include <cstdint>

#include "model/AircraftAlerts.h"
#include "model/AircraftColumnId.h"
#include "model/AircraftRecord.h"
#include "model/zrAcHexInfo.h"
#include "model/zrAcStatus.h"
#include "model/zrAircraftArray.h"
#include "model/zrAircraftAttribute.h"
#include "model/zrAircraftListIDManager.h"
#include "model/zrAirlinerInfo.h"

class wxWindow;

// Records are laid out by this list's column manager: the cell of column id X is at
// GetColumnPosition(X). The list owns every record's trail and pictures.
class zrAircraftList : public zrAircraftArray
{
public:
    // parent is the main window, the owner of alert notices (null in tests).
    explicit zrAircraftList(wxWindow* parent);
    // Closes every open flight, frees the records with their trails and pictures,
    // then saves the column order (and the configuration) and the alert list.
    virtual ~zrAircraftList();

    // Appends a record without cells and returns it.
    AircraftRecord* NewRecord();
    // The first record whose cell at the position matches the value, compared by the
    // record cell's kind (a hex text key finds the numeric Hex cell); null when none.
    AircraftRecord* GetSingleRecordByAttribute(int column, const zrAircraftAttribute& value);
    // Overwrites every cell of the first record whose cell at the position equals the
    // value (same kind) with the row's cells, when the cell counts agree. True when a
    // record was found.
    bool SetRecordByAttribute(int column, const zrAircraftAttribute& value, const AircraftRecord& row);
    // A copy of the record; an empty record for an index past the end.
    AircraftRecord GetRecord(size_t index) const;
    // Overwrites the record's cells when the index and the cell count fit.
    void SetRecord(size_t index, const AircraftRecord& row);
    // A copy of the cell; a default attribute when row or column is out of range.
    zrAircraftAttribute GetAttributeByColumn(size_t row, int column) const;
    // The number of records with a non-empty display text at the position.
    int CountNonEmpty(int column) const;

    // The same through the column manager, by column id.
    int GetColumnPosition(AircraftColumnId id) const { return m_columns.GetColumnPosition(id); }
    zrAircraftAttribute GetAttributeById(size_t row, AircraftColumnId id) const
    {
        return GetAttributeByColumn(row, GetColumnPosition(id));
    }
    // Overwrites one cell by value; false when the row or cell does not exist.
    bool SetAttributeById(size_t row, AircraftColumnId id, const zrAircraftAttribute& value);

    // Flight log: one Sessions row per run, one Aircraft row per address, one
    // Flights row per appearance of an aircraft.
    void InsertSession();
    void CloseSession();
    void UpsertAircraft(AircraftRecord record);
    // The new FlightID, -1 when no row was inserted.
    int32_t InsertFlight(AircraftRecord record);
    void CloseFlight(AircraftRecord record);
    void SaveAllAircraft();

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

    // Built in this order after the records, destroyed in the reverse order.
    zrAcHexInfo m_hexInfo;
    zrAirlinerInfo m_airlinerInfo;
    zrAcStatus m_status;
    AircraftAlerts m_alerts;
    zrAircraftListIDManager m_columns;
};
