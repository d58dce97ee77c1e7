// A pull table over a GridRowSource: the grid asks it for the cells it draws, and edits go to the source.
#include "browser/ui/RowSourceGridTable.h"

#include "browser/GridRowSource.h"

RowSourceGridTable::RowSourceGridTable(std::unique_ptr<GridRowSource> source) : m_source(std::move(source))
{
}

RowSourceGridTable::~RowSourceGridTable() = default;

void RowSourceGridTable::Tell(int& told, int now, int appended, int deleted)
{
    // Rows and columns come and go at the end; the grid may ask for the count meanwhile.
    const int before = told;
    told = now;
    wxGrid* grid = GetView();
    if (!grid || before == now)
        return;
    if (now > before) {
        wxGridTableMessage message(this, appended, now - before);
        grid->ProcessTableMessage(message);
    } else {
        wxGridTableMessage message(this, deleted, now, before - now);
        grid->ProcessTableMessage(message);
    }
}

void RowSourceGridTable::Resync()
{
    Tell(m_cols, m_source->GetColumnCount(), wxGRIDTABLE_NOTIFY_COLS_APPENDED, wxGRIDTABLE_NOTIFY_COLS_DELETED);
    Tell(m_rows, m_source->GetRowCount(), wxGRIDTABLE_NOTIFY_ROWS_APPENDED, wxGRIDTABLE_NOTIFY_ROWS_DELETED);
    if (wxGrid* grid = GetView())
        grid->ForceRefresh();
}

bool RowSourceGridTable::IsEmptyCell(int row, int col)
{
    return GetValue(row, col).empty();
}

wxString RowSourceGridTable::GetValue(int row, int col)
{
    return m_source->GetCellText(row, col);
}

void RowSourceGridTable::SetValue(int row, int col, const wxString& value)
{
    m_lastWrite = value;
    wxString reason;
    if (!m_source->SetValue(row, col, value, reason) && m_onRefused)
        m_onRefused(row, col, value, reason);
}

wxString RowSourceGridTable::GetColLabelValue(int col)
{
    return m_source->GetColumnLabel(col);
}

wxGridCellAttr* RowSourceGridTable::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind)
{
    wxGridCellAttr* attr = wxGridTableBase::GetAttr(row, col, kind);
    if (!m_source->IsReadOnly(col))
        return attr;
    if (!attr)
        attr = new wxGridCellAttr;
    attr->SetReadOnly();
    return attr;
}
