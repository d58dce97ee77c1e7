// ReporterSessionGrid: the Reporter's grid of the Sessions table; it logs every edit, written or refused.
#include "browser/ui/ReporterSessionGrid.h"

#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"

// Leaves the selected session's id in the global configuration and turns a finished cell edit into
// a log line.
ReporterSessionGrid::ReporterSessionGrid(wxWindow* parent, const wxPoint& pos, const wxSize& size, const wxString& name)
    : ReporterGrid(parent, ReporterTable::Sessions, pos, size, name)
{}

void ReporterSessionGrid::OnCellChange(wxGridEvent& event)
{
    ReporterGrid::OnCellChange(event);
    const wxString id = GetRows().GetRecordId(event.GetRow());
    // Empty means the edit was written; OnCellChanged clears the reason only after this handler
    // returns.
    if (GetLastEditRefusal().empty())
        LogMessage(GetRows().DescribeWrite(id, event.GetCol(), GetLastEditText()));
    else
        LogMessage(GetRows().DescribeRefusal(id, event.GetCol(), GetLastEditText(), GetLastEditRefusal()));
}

void ReporterSessionGrid::Publish(int32_t id)
{
    if (!g_globalConfig)
        return;
    // OnSelectCell has already requested the repaint, which runs later and so finds both values
    // set.
    g_globalConfig->m_reporterSessionId = id;
    g_globalConfig->m_reporterSessionChanged = true;
}
