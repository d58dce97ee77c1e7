// AircraftViewerSessionsGrid: the aircraft viewer's "Sessions Seen In" grid, each session with a flight of the aircraft.
#include "browser/ui/AircraftViewerSessionsGrid.h"

AircraftViewerSessionsGrid::AircraftViewerSessionsGrid(wxWindow* parent)
    : AircraftViewerGrid(parent, kWindowId, AircraftViewerData::SessionColumnLabels(), &AircraftViewerData::SessionRows,
                         AircraftViewerData::SessionColumnLabels().size())
{}
