// The Data page's list of aircraft-list columns: moving rows and the column-order text it gives.
#include "settings/ColumnOrderList.h"

#include <utility>

#include "model/AircraftColumnId.h"
#include "model/zrAircraftListIDManager.h"

// Holds column names in an order the user can edit and turns that order into text. The starting
// names come from a column manager or, when that is null, from the ids counted up from 0; Apply
// then exchanges two rows at a time, and OrderText reads whatever order results.
wxArrayString ColumnOrderList::DefaultColumns()
{
    wxArrayString rows;
    for (int id = 0; id < kVisibleAircraftColumns; ++id)
        rows.Add(AircraftColumnName(id));
    return rows;
}

wxArrayString ColumnOrderList::ColumnsOf(const zrAircraftListIDManager* columns)
{
    if (!columns)
        return DefaultColumns();
    wxArrayString rows;
    int count = columns->GetVisibleCount();
    for (int position = 0; position < count; ++position)
        rows.Add(columns->GetColumnName(position));
    return rows;
}

int ColumnOrderList::Apply(Move move, int selected)
{
    int count = static_cast<int>(m_rows.size());
    if (selected < 0 || selected >= count)
        return -1;
    int target = selected;
    switch (move)
    {
    case Move::Top: target = 0; break;
    case Move::Up: target = selected - 1; break;
    case Move::Down: target = selected + 1; break;
    case Move::Bottom: target = count - 1; break;
    }
    bool towardsTop = move == Move::Top || move == Move::Up;
    // A row already at its end must leave here: Up from row 0 has the target -1, which is no valid
    // index.
    if (towardsTop ? selected == 0 : selected == count - 1)
        return -1;
    // With rows A, B, C, D, moving row 2 to the top gives C, B, A, D and returns 0.
    std::swap(m_rows[static_cast<size_t>(selected)], m_rows[static_cast<size_t>(target)]);
    return target;
}

wxString ColumnOrderList::OrderText() const
{
    wxString text;
    for (const wxString& row : m_rows)
        text += row + ":-1,";
    if (!text.empty())
        text.RemoveLast();
    return text;
}
