// Arrays of owned string pointers and of owned airport pointers, with their clean-up helpers.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <vector>
#include "config/AirportRecord.h"

// Elements are made with new and owned by the array's owner.
using StringPointerArray = std::vector<wxString*>;
using AirportRecordArray = std::vector<AirportRecord*>;

// Deletes every string; the count stays and the caller empties the array.
void DeleteStringPointers(StringPointerArray& strings);
// Deletes the string at the index and removes its slot; an index out of range does nothing.
void RemoveStringPointerAt(StringPointerArray& strings, size_t index);
// Deletes every airport; the caller empties the array.
void DeleteAirportRecords(AirportRecordArray& airports);
