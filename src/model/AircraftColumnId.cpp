// The 29 column ids of an aircraft record and their display names.
#include "model/AircraftColumnId.h"

namespace
{

// Indexed by AircraftColumnId, so the order must follow the enum's values; a missing entry would
// leave a null pointer at the end, which both functions below would read.
const char* const kNames[kAircraftColumnCount] = {
    "?",
    "Flag",
    "Hex",
    "Registration",
    "Callsign",
    "Operator",
    "Type Image",
    "ICAO",
    "Altitude",
    "Est. Distance",
    "Latitude",
    "Longitude",
    "Vertical Rate",
    "GroundSpeed",
    "Manufacturer",
    "Operator Name",
    "Country",
    "Track",
    "Sqawk",
    "First Seen",
    "Last Seen",
    "Trail",
    "Last Updated",
    "StatusText",
    "Type",
    "Aircraft Source",
    "AircraftID",
    "FlightID",
    "SQLFlightInitilised",
};

} // namespace

wxString AircraftColumnName(int id)
{
    if (id < 0 || id >= kAircraftColumnCount)
        return wxString();
    return wxString::FromAscii(kNames[id]);
}

int AircraftColumnIdByName(const wxString& name)
{
    // The names are all different, so at most one id matches: "Hex" gives 2, while "hex" or an
    // empty text falls through to -1.
    for (int id = 0; id < kAircraftColumnCount; ++id)
        if (name == kNames[id])
            return id;
    return -1;
}
