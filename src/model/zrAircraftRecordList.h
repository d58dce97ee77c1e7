// The record array with the record access that both aircraft lists share.
#pragma once
#include <cstddef>

#include "model/AircraftRecord.h"
#include "model/zrAircraftArray.h"
#include "model/zrAircraftAttribute.h"

// Access by cell position: the positions come from the owning list's column manager.
class zrAircraftRecordList : public zrAircraftArray
{
public:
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
};
