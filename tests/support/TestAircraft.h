// Test support: aircraft rows made directly in a live or network list, with an address and a position.
#pragma once
#include <cstdint>

#include "model/AircraftColumnId.h"
#include "model/AircraftRecord.h"
#include "model/zrAircraftAttribute.h"

// A row with every cell, the address shown as hex text and the position as doubles.
template <class List>
AircraftRecord& AddPositionedAircraft(List& list, int32_t address, double latitude, double longitude)
{
    AircraftRecord* r = list.NewRecord();
    r->Add(zrAircraftAttribute(), kAircraftColumnCount);
    (*r)[list.GetColumnPosition(colHex)].SetLong(address);
    (*r)[list.GetColumnPosition(colHex)].SetShowHex(true);
    (*r)[list.GetColumnPosition(colLatitude)].SetDouble(latitude);
    (*r)[list.GetColumnPosition(colLongitude)].SetDouble(longitude);
    return *r;
}
