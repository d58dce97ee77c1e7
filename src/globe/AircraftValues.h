// AircraftValues: what the globe reads of one aircraft record, through the column manager of the record's list.
#pragma once
#include <wx/string.h>
#include <cstdint>

class AircraftRecord;
class zrAircraftAttribute;
class zrAircraftListIDManager;
struct Trail;

// A missing column reads as 0, an empty text or no trail.
struct AircraftValues
{
    float latitude = 0;        // degrees
    float longitude = 0;       // degrees
    float altitude = 0;        // feet, by the cell's kind
    int32_t altitudeFeet = 0;  // feet, as a whole number (the label's anchor uses it)
    double track = 0;          // degrees
    bool hasTrackText = false; // the Track cell's display text is not empty
    wxString hexText;
    int32_t verticalRate = 0;
    int64_t lastUpdated = 0; // seconds since 1970
    int32_t source = 0;      // 1: shared by another station
    int32_t status = 0;      // status code 1 to 12
    Trail* trail = nullptr;

    // Both coordinates exactly 0: the aircraft has no position and is not drawn.
    bool HasPosition() const { return latitude != 0.0f || longitude != 0.0f; }
};

// The number a cell holds, taken by its kind: the integers, the time and the double
// directly, a text parsed as a decimal number, any other kind 0.
double NumberByKind(const zrAircraftAttribute& cell);

// Whether the cell's display text (zrAircraftAttribute::GetAsString) is not empty,
// without making the text: a number always shows as some text.
bool HasDisplayText(const zrAircraftAttribute& cell);

AircraftValues ReadAircraftValues(const AircraftRecord& record, const zrAircraftListIDManager& columns);
