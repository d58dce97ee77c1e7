// The 29 column ids of an aircraft record and their display names.
#pragma once
#include <wx/string.h>
#include <cstdint>

enum AircraftColumnId : int32_t
{
    colStatus = 0, // "?": status picture
    colFlag = 1,
    colHex = 2,
    colRegistration = 3,
    colCallsign = 4,
    colOperator = 5, // airline logo
    colTypeImage = 6,
    colICAO = 7, // ICAO type designator
    colAltitude = 8,
    colEstDistance = 9,
    colLatitude = 10,
    colLongitude = 11,
    colVerticalRate = 12,
    colGroundSpeed = 13,
    colManufacturer = 14,
    colOperatorName = 15,
    colCountry = 16,
    colTrack = 17,
    colSquawk = 18, // "Sqawk"
    colFirstSeen = 19,
    colLastSeen = 20,
    colTrail = 21,
    colLastUpdated = 22,
    colStatusText = 23,
    colType = 24,
    colAircraftSource = 25,
    colAircraftID = 26,
    colFlightID = 27,
    colSQLFlightInitilised = 28
};

constexpr int kAircraftColumnCount = 29;
// Ids 0 to 20 are shown by the grids, 21 to 28 are hidden.
constexpr int kVisibleAircraftColumns = 21;

// The display name of a column id ("?", "Flag", "Hex", ... "SQLFlightInitilised");
// the empty text for a number outside 0..28.
wxString AircraftColumnName(int id);
// The id whose display name is exactly the text (case-sensitive), or -1.
int AircraftColumnIdByName(const wxString& name);
