// ReporterFlightGrid: the Reporter's grid of the Flights table.
#include "browser/ui/ReporterFlightGrid.h"

#include "config/GlobalConfig.h"

// Passes the selected flight's id to the Reporter through the global configuration rather than by
// a direct call.
ReporterFlightGrid::ReporterFlightGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size, const wxString& name)
    : ReporterGrid(parent, ReporterTable::Flights, pos, size, name)
{}

void ReporterFlightGrid::Publish(int32_t id)
{
    // With no configuration the selection is simply not published.
    if (!g_globalConfig)
        return;
    g_globalConfig->m_reporterFlightId = id;
    g_globalConfig->m_reporterFlightChanged = true;
}
