// The two messages every grid table sends its grid: a changed row count and a repaint.
#pragma once
#include <wx/grid.h>
#include <cstdint>

#include "app/GridRowCountChange.h"

// Tells the table's grid how the row count moved from rowCount to now (rows appended
// at the end, or deleted from it, never a negative append) and remembers the new count.
inline void SendRowCountChange(wxGridTableBase* table, int32_t& rowCount, int now)
{
    const GridRowCountChange change = GridRowCountChange::Between(rowCount, now);
    if (change.m_kind == GridRowCountChange::kNone)
        return;
    // The grid asks the table for its count while it handles the message.
    rowCount = now;
    wxGrid* grid = table->GetView();
    if (!grid)
        return;
    if (change.m_kind == GridRowCountChange::kAppended) {
        wxGridTableMessage message(table, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, change.m_count);
        grid->ProcessTableMessage(message);
    } else {
        wxGridTableMessage message(table, wxGRIDTABLE_NOTIFY_ROWS_DELETED, change.m_position, change.m_count);
        grid->ProcessTableMessage(message);
    }
}

// Asks the table's grid to repaint the rows from the table.
inline void SendRefreshValues(wxGridTableBase* table, int32_t rowCount)
{
    wxGrid* grid = table->GetView();
    if (!grid)
        return;
    wxGridTableMessage message(table, wxGRIDTABLE_REQUEST_VIEW_GET_VALUES, 0, rowCount);
    grid->ProcessTableMessage(message);
}
