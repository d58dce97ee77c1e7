// AircraftViewerFlightsGrid: the aircraft viewer's "Flights Seen" grid, every flight with its first and last values.
#include "browser/ui/AircraftViewerFlightsGrid.h"

AircraftViewerFlightsGrid::AircraftViewerFlightsGrid(wxWindow* parent)
    : AircraftViewerGrid(parent, kWindowId, AircraftViewerData::FlightColumnLabels(), &AircraftViewerData::FlightRows,
                         AircraftViewerData::kFlightShownColumns)
{}
