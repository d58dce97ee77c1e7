// The pull table: a grid table that answers every question of its grid from a row source.
#include "grid/ui/PullGridTable.h"

#include <wx/bitmap.h>

#include "grid/GridRowCountChange.h"

PullGridTable::PullGridTable(std::unique_ptr<GridRowSource> source) : m_source(std::move(source))
{
}

PullGridTable::~PullGridTable() = default;

int PullGridTable::GetNumberRows()
{
    return m_rowCount;
}

int PullGridTable::GetNumberCols()
{
    return m_source->GetColumnCount();
}

bool PullGridTable::IsEmptyCell(int, int)
{
    return false;
}

wxString PullGridTable::GetValue(int row, int col)
{
    return m_source->ShownCellText(m_rowCount, row, col);
}

void PullGridTable::SetValue(int row, int col, const wxString& value)
{
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= m_source->GetRowCount())
        return;
    m_source->SetCellText(static_cast<size_t>(row), static_cast<size_t>(col), value);
}

wxString PullGridTable::GetColLabelValue(int col)
{
    return m_source->GetColumnLabel(col);
}

wxGridCellAttr* PullGridTable::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind)
{
    const std::optional<GridCellStyle> style = m_source->GetCellStyle(m_rowCount, row, col);
    if (!style)
        return wxGridTableBase::GetAttr(row, col, kind);
    auto* attr = new wxGridCellAttr;
    attr->SetBackgroundColour(style->m_background.ToWx());
    if (style->m_hasTextColour)
        attr->SetTextColour(style->m_textColour.ToWx());
    const wxBitmap* picture = style->m_picture;
    if (!picture && style->m_pictureObject)
        picture = dynamic_cast<const wxBitmap*>(style->m_pictureObject);
    if (picture)
        if (wxGridCellRenderer* renderer = MakePictureRenderer(picture, style->m_maskWhite))
            attr->SetRenderer(renderer);
    return attr;
}

void PullGridTable::UpdateRowCount()
{
    const int now = static_cast<int>(m_source->GetRowCount());
    const GridRowCountChange change = GridRowCountChange::Between(m_rowCount, now);
    if (change.m_kind == GridRowCountChange::kNone)
        return;
    // The grid asks the table for its count while it handles the message.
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

void PullGridTable::RefreshValues()
{
    wxGrid* grid = GetView();
    // A batch repaints the whole grid when it ends.
    if (!grid || grid->GetBatchCount() > 0)
        return;
    // The framework answers no table message that asks for the values again, so the
    // cell windows are invalidated themselves: they repaint the cells they show, and
    // the labels, which a refresh does not change, stay as they are.
    for (wxWindow* cells : {grid->GetGridWindow(), grid->GetFrozenRowGridWindow(), grid->GetFrozenColGridWindow(),
                            grid->GetFrozenCornerGridWindow()})
        if (cells)
            cells->Refresh(false);
}

void PullGridTable::Resync()
{
    UpdateRowCount();
    RefreshValues();
}

wxGridCellRenderer* PullGridTable::MakePictureRenderer(const wxBitmap*, bool) const
{
    return nullptr;
}
