// The Mode-A/C grid's table: squawk, estimated distance and last-seen time of each reply row.
#include "app/ui/ModeACGridDB.h"

#include "app/ui/GridTableMessages.h"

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
    SendRowCountChange(this, m_rowCount, static_cast<int>(m_rows->GetRowCount()));
}

void ModeACGridDB::RefreshValues()
{
    SendRefreshValues(this, m_rowCount);
}
