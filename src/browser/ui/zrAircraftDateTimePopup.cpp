// zrAircraftDateTimePopup: a date-time popup over one cell of a Reporter grid; leaving it writes a changed value.
#include "browser/ui/zrAircraftDateTimePopup.h"

#include "browser/TimeOfDayText.h"
#include "browser/ui/ReporterGrid.h"
#include "log/ProgramLog.h"

zrAircraftDateTimePopup::zrAircraftDateTimePopup(wxWindow* parent, const wxPoint& position, const wxString& recordId,
                                                 int col, ReporterGrid* grid, const wxDateTime& start)
    : zrDateTimePopup(parent, position, start), m_grid(grid), m_recordId(recordId), m_col(col)
{}

void zrAircraftDateTimePopup::Commit()
{
    if (m_recordId.empty() || m_col < 0 || !m_grid)
        return;
    const wxDateTime chosen = GetDateTime();
    // Leaving without a change writes nothing: the cell keeps its own text.
    if (TimeOfDayText::FormatCell(chosen) == TimeOfDayText::FormatCell(m_shown))
        return;
    const wxString text = TimeOfDayText::FormatCell(chosen);
    wxString refusal;
    if (m_grid->WriteRecord(m_recordId, m_col, text, &refusal))
        LogMessage(m_grid->GetRows().DescribeWrite(m_recordId, m_col, text));
    else
        LogMessage(m_grid->GetRows().DescribeRefusal(m_recordId, m_col, text, refusal));
}
