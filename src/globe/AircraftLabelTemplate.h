// AircraftLabelTemplate: expanding the aircraft label template ("#I #!c\n#g\n#a") with the values of one aircraft.
#pragma once
#include <wx/string.h>
#include <vector>

#include "model/AircraftColumnId.h"

class AircraftRecord;
class zrAircraftListIDManager;

// Codes are '#', any number of the modifiers '!' (value in brackets) and '^' (no
// unit), then one code letter (case-sensitive):
//   h Hex, r Registration, c Callsign, I Registration or else Hex, i Callsign or else
//   Hex, T ICAO type, a Altitude "ft", l Latitude, L Longitude, g GroundSpeed "kts",
//   m Manufacturer, o Operator Name, C Country, t Track (degree sign), q Squawk,
//   s First Seen, S Last Seen.
// An empty value inserts nothing, neither unit nor brackets. Any other character after
// the '#' stays as plain text; a '#' at the very end disappears. Values are taken from
// the record through its list's column manager (a column it lacks is empty), and are
// inserted as they are: a '#' inside a value is text, not a code, so every expansion
// ends.
wxString FormatAircraftLabel(wxString labelTemplate, const AircraftRecord& record,
                             const zrAircraftListIDManager& columns);

// The columns whose cells the template's text can show: those of every code letter
// found anywhere in it (more than it may use, never fewer), the Hex with 'I' or 'i'.
std::vector<AircraftColumnId> LabelTemplateColumns(const wxString& labelTemplate);
