// What the Mode-A/C grid reads of the session's rows, and the text rules of its cells.
#include "app/ModeACRowSource.h"

wxString ModeACRowSource::ColumnLabel(int col)
{
    switch (col) {
    case 0:
        return "Squawk";
    case 1:
        return "Distance (Est)";
    case 2:
        return "Last Seen";
    default:
        return "Unknown";
    }
}

wxString ModeACRowSource::CellText(const ModeACRowSource& rows, int rowCount, int row, int col)
{
    if (row > rowCount)
        return "Unknown #1";
    if (row < 0 || static_cast<size_t>(row) >= rows.GetRowCount())
        return "Unknown #2";
    if (col < 0 || static_cast<size_t>(col) >= rows.GetTextCount(static_cast<size_t>(row)))
        return "Unknown #3";
    return rows.GetText(static_cast<size_t>(row), static_cast<size_t>(col));
}
