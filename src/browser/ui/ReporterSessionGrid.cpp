// ReporterSessionGrid: the Reporter's grid of the Sessions table; it logs every edit it writes back.
#include "browser/ui/ReporterSessionGrid.h"

#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"

ReporterSessionGrid::ReporterSessionGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size, const wxString& name)
    : ReporterGrid(parent, ReporterTable::Sessions, pos, size, name)
{}

void ReporterSessionGrid::OnCellChange(wxGridEvent& event)
{
    ReporterGrid::OnCellChange(event);
    LogMessage(GetRows().DescribeWrite(GetRows().GetRecordId(event.GetRow()), event.GetCol(), GetLastEditText()));
}

void ReporterSessionGrid::Publish(int32_t id)
{
    if (!g_globalConfig)
        return;
    g_globalConfig->m_reporterSessionId = id;
    g_globalConfig->m_reporterSessionChanged = true;
}
