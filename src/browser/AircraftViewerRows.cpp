// AircraftViewerRows: the rows of one aircraft-viewer grid, read from the flight log once.
#include "browser/AircraftViewerRows.h"

void AircraftViewerRows::SetColumnLabel(int col, const wxString& label)
{
    if (col >= 0 && static_cast<size_t>(col) < m_labels.size())
        m_labels[col] = label;
}

wxString AircraftViewerRows::GetColumnLabel(int col) const
{
    return col >= 0 && static_cast<size_t>(col) < m_labels.size() ? m_labels[col] : wxString();
}

wxString AircraftViewerRows::GetCellText(size_t row, size_t col) const
{
    return col < m_shownValues ? m_rows.Text(row, col) : wxString();
}
