// The base of both aircraft lists: the records with their access, the reference lookups, status pictures, alerts and column manager.
#pragma once
#include <wx/string.h>
#include <cstddef>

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

// The live list and the network list share the record layout (the cell of column id
// X is at GetColumnPosition(X) of the list's own column manager), the lookups a row
// needs (country ranges with flags and stored aircraft data, airlines with logos, the
// status pictures), the one alert key list and the record access. The grids and the
// globe read either list through this class.
class zrAircraftRecordList : public zrAircraftArray
{
public:
    // Frees no trail or picture of the records (the derived list does: it knows
    // what its cells own); the members go in the reverse order of their construction.
    virtual ~zrAircraftRecordList();

    // Appends a record without cells and returns it. Its maker writes the cells.
    AircraftRecord* NewRecord();
    // The first record whose cell at the position matches the value, compared by the
    // record cell's kind (a hex text key finds the numeric Hex cell); null when none.
    // On the Hex column the address index answers, without a visit to every record.
    AircraftRecord* GetSingleRecordByAttribute(int column, const zrAircraftAttribute& value);
    // The record whose Hex cell holds the address given as hex text, whatever its
    // letter case; null when none.
    AircraftRecord* FindByHex(const wxString& hex);
    // Overwrites every cell of the first record whose cell at the position equals the
    // value (same kind) with the row's cells, when the cell counts agree. True when a
    // record was found. On the Hex column the address index finds it.
    bool SetRecordByAttribute(int column, const zrAircraftAttribute& value, const AircraftRecord& row);
    // A copy of the record; an empty record for an index past the end.
    AircraftRecord GetRecord(size_t index) const;
    // Overwrites the record's cells when the index and the cell count fit.
    void SetRecord(size_t index, const AircraftRecord& row);
    // A copy of the cell; a default attribute when row or column is out of range.
    zrAircraftAttribute GetAttributeByColumn(size_t row, int column) const;
    // The cell at the position; null when row or column is out of range.
    const zrAircraftAttribute* FindCell(size_t row, int column) const
    {
        return row < m_records.size() ? m_records[row]->Cell(column) : nullptr;
    }
    // The number of cells of a record; 0 past the end.
    size_t GetCellCount(size_t row) const { return row < m_records.size() ? m_records[row]->GetCount() : 0; }
    // The number of records with a non-empty display text at the position.
    int CountNonEmpty(int column) const;
    // How many records the searches above have visited one by one so far: a search the
    // address index answers visits none.
    size_t GetRecordsVisited() const { return m_recordsVisited; }

    // The position of a column id in this list's records; -1 for none.
    int GetColumnPosition(AircraftColumnId id) const { return m_columns.GetColumnPosition(id); }
    zrAircraftAttribute GetAttributeById(size_t row, AircraftColumnId id) const
    {
        return GetAttributeByColumn(row, GetColumnPosition(id));
    }
    // Overwrites one cell by value; false when the row or cell does not exist.
    bool SetAttributeById(size_t row, AircraftColumnId id, const zrAircraftAttribute& value);

    zrAcHexInfo& GetHexInfo() { return m_hexInfo; }
    const zrAcHexInfo& GetHexInfo() const { return m_hexInfo; }
    zrAirlinerInfo& GetAirlinerInfo() { return m_airlinerInfo; }
    const zrAirlinerInfo& GetAirlinerInfo() const { return m_airlinerInfo; }
    zrAcStatus& GetStatus() { return m_status; }
    const zrAcStatus& GetStatus() const { return m_status; }
    AircraftAlerts& GetAlerts() { return m_alerts; }
    const AircraftAlerts& GetAlerts() const { return m_alerts; }
    zrAircraftListIDManager& GetColumns() { return m_columns; }
    const zrAircraftListIDManager& GetColumns() const { return m_columns; }

protected:
    // parent is the main window, the owner of alert notices (null in tests);
    // columnOrderText is the configuration's column-order text of this list (null
    // without a configuration). The lookups read "hex/" and "airliners/", the alerts
    // "alerts/HexAlerts.txt", all in the working directory.
    zrAircraftRecordList(wxWindow* parent, wxString* columnOrderText);

    // The cell of a column id in a record of this list; null when the record lacks it.
    zrAircraftAttribute* CellOf(AircraftRecord& record, AircraftColumnId id) const
    {
        return record.Cell(GetColumnPosition(id));
    }
    // The display text of a cell by column id; empty when the record lacks it.
    wxString CellText(const AircraftRecord& record, AircraftColumnId id) const;

    // Appends a record of the given number of default cells whose Hex cell (when it
    // has one) is the given address cell, and indexes it.
    AircraftRecord* AppendRecord(size_t cells, const zrAircraftAttribute& hex);
    // The first record whose cell at the position equals the value (same kind); on the
    // Hex column the address index answers.
    AircraftRecord* FindEqual(int column, const zrAircraftAttribute& value);

    // Built in this order after the records, destroyed in the reverse order: the
    // column manager first, which saves the column order and with it the whole
    // configuration; then the alert list, which writes the alert file back; then the
    // status pictures, the airlines and the country ranges.
    zrAcHexInfo m_hexInfo;
    zrAirlinerInfo m_airlinerInfo;
    zrAcStatus m_status;
    AircraftAlerts m_alerts;
    zrAircraftListIDManager m_columns;

private:
    // The search visiting every record in order.
    AircraftRecord* ScanForAttribute(int column, const zrAircraftAttribute& value);
    // Assigns every cell of the row to the record's cells, keeping the index in step.
    void OverwriteCells(AircraftRecord& record, const AircraftRecord& row);

    size_t m_recordsVisited = 0;
};
