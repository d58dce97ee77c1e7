// ReporterFlightGrid: the Reporter's grid of the Flights table.
#pragma once
#include "browser/ui/ReporterGrid.h"

class ReporterFlightGrid : public ReporterGrid
{
public:
    ReporterFlightGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size, const wxString& name);

protected:
    void Publish(int32_t id) override;
};
