// What a pull table reads of its rows: row count, column labels, cell texts and, optionally, cell styles and edits.
#include "grid/GridRowSource.h"

std::optional<GridCellStyle> GridRowSource::GetCellStyle(int, int, int) const
{
    return std::nullopt;
}

bool GridRowSource::IsColumnReadOnly(int) const
{
    return false;
}

bool GridRowSource::SetCellText(size_t, size_t, const wxString&, wxString& refusal)
{
    refusal = "These cells cannot be changed.";
    return false;
}

bool GridRowSource::LetsTextOverflowIntoEmptyCells() const
{
    return false;
}

wxString GridRowSource::ShownCellText(int shownRows, int row, int col) const
{
    if (row > shownRows)
        return "Unknown #1";
    if (row < 0 || static_cast<size_t>(row) >= GetRowCount())
        return "Unknown #2";
    const size_t r = static_cast<size_t>(row);
    if (col < 0 || static_cast<size_t>(col) >= GetCellCount(r))
        return "Unknown #3";
    return GetCellText(r, static_cast<size_t>(col));
}
