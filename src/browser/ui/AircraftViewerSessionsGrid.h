// AircraftViewerSessionsGrid: the aircraft viewer's "Sessions Seen In" grid, each session with a flight of the aircraft.
#pragma once
#include "browser/ui/AircraftViewerGrid.h"

class AircraftViewerSessionsGrid : public AircraftViewerGrid
{
public:
    static constexpr int kWindowId = 3;

    explicit AircraftViewerSessionsGrid(wxWindow* parent);
};
