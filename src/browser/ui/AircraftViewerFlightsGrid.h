// AircraftViewerFlightsGrid: the aircraft viewer's "Flights Seen" grid, every flight with its first and last values.
#pragma once
#include "browser/ui/AircraftViewerGrid.h"

class AircraftViewerFlightsGrid : public AircraftViewerGrid
{
public:
    static constexpr int kWindowId = 2;

    explicit AircraftViewerFlightsGrid(wxWindow* parent);
};
