// The Mode-A/C grid's table: squawk, estimated distance and last-seen time of each reply row.
#include "app/ui/ModeACGridDB.h"

#include "app/GridRowCountChange.h"

ModeACGridDB::ModeACGridDB(std::unique_ptr<ModeACRowSource> rows) : m_rows(std::move(rows))
{
}

ModeACGridDB::~ModeACGridDB() = default;

int ModeACGridDB::GetNumberRows()
{
    return m_rowCount;
}

int ModeACGridDB::GetNumberCols()
{
    return ModeACRowSource::kColumnCount;
}

bool ModeACGridDB::IsEmptyCell(int, int)
{
    return false;
}

wxString ModeACGridDB::GetValue(int row, int col)
{
    return ModeACRowSource::CellText(*m_rows, m_rowCount, row, col);
}

void ModeACGridDB::SetValue(int, int, const wxString&)
{
}

wxString ModeACGridDB::GetColLabelValue(int col)
{
    return ModeACRowSource::ColumnLabel(col);
}

void ModeACGridDB::UpdateRowCount()
{
    const int now = static_cast<int>(m_rows->GetRowCount());
    const GridRowCountChange change = GridRowCountChange::Between(m_rowCount, now);
    if (change.m_kind == GridRowCountChange::kNone)
        return;
    m_rowCount = now;
    wxGrid* grid = GetView();
    if (!grid)
        return;
    if (change.m_kind == GridRowCountChange::kAppended) {
        wxGridTableMessage message(this, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, change.m_count);
        grid->ProcessTableMessage(message);
    } else {
        wxGridTableMessage message(this, wxGRIDTABLE_NOTIFY_ROWS_DELETED, change.m_position, change.m_count);
        grid->ProcessTableMessage(message);
    }
}

void ModeACGridDB::RefreshValues()
{
    wxGrid* grid = GetView();
    if (!grid)
        return;
    wxGridTableMessage message(this, wxGRIDTABLE_REQUEST_VIEW_GET_VALUES, 0, m_rowCount);
    grid->ProcessTableMessage(message);
}
