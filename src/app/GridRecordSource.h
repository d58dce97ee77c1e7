// What an aircraft grid reads of its list: records, cells, columns, pictures, alerts and sort.
#pragma once
#include <wx/string.h>
#include <cstddef>

#include "model/AircraftColumnId.h"
#include "model/zrAircraftAttribute.h"

class AircraftRecord;
class wxBitmap;
class zrAircraftListIDManager;

// The live list and the network list both answer these through an adapter, so the
// grid rules and both grid tables work on either. Positions are the list's own.
class GridRecordSource
{
public:
    virtual ~GridRecordSource() = default;

    virtual size_t GetRecordCount() const = 0;
    virtual size_t GetCellCount(size_t row) const = 0;
    // A copy of the cell; a default attribute (empty text) when out of range.
    virtual zrAircraftAttribute GetCell(size_t row, int position) const = 0;

    virtual int GetColumnPosition(AircraftColumnId id) const = 0;
    // The name of the column at the position; empty when none.
    virtual wxString GetColumnName(int position) const = 0;
    virtual int GetVisibleColumnCount() const = 0;
    // The list's column manager (widths live in its descriptors).
    virtual zrAircraftListIDManager& GetColumnManager() = 0;

    // Pictures stay owned by the list's lookups; null when there is none.
    virtual wxBitmap* GetStatusPicture(int code) const = 0;
    virtual wxBitmap* GetFlagPicture(const wxString& hex) const = 0;
    virtual wxBitmap* GetLogoPicture(const wxString& callsign) const = 0;

    // The record whose Hex cell holds the address given as hex text; null when none.
    virtual const AircraftRecord* FindByHex(const wxString& hex) = 0;
    // Sorts the records in place by the configured sort column and direction.
    virtual void SortRecords() = 0;

    // The alert list, keyed by a cell position and a text.
    virtual bool HasAlert(int position, const wxString& text) const = 0;
    virtual void AddAlert(int position, const wxString& text) = 0;
    virtual void RemoveAlert(int position, const wxString& text) = 0;
};
