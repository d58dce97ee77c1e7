// ReporterAircraftGrid: the Reporter's grid of the Aircraft table; it keeps its column widths when filled.
#include "browser/ui/ReporterAircraftGrid.h"

#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"

ReporterAircraftGrid::ReporterAircraftGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                                           const wxString& name)
    : ReporterGrid(parent, ReporterTable::Aircraft, pos, size, name)
{}

void ReporterAircraftGrid::OnCellSelected(wxGridEvent& event)
{
    LogMessage("Cell Selected");
    ReporterGrid::OnCellSelected(event);
}

void ReporterAircraftGrid::Publish(int32_t id)
{
    if (!g_globalConfig)
        return;
    g_globalConfig->m_reporterAircraftId = id;
    g_globalConfig->m_reporterAircraftChanged = true;
}
