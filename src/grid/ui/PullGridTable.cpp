// The pull table: a grid table that answers every question of its grid from a row source.
#include "grid/ui/PullGridTable.h"

#include <wx/bitmap.h>

#include "grid/GridCountChange.h"
#include "grid/ui/TextFitRenderer.h"

PullGridTable::PullGridTable(std::unique_ptr<GridRowSource> source)
    : m_source(std::move(source)), m_colCount(m_source->GetColumnCount())
{}

PullGridTable::~PullGridTable() = default;

int PullGridTable::GetNumberRows()
{
    return m_rowCount;
}

int PullGridTable::GetNumberCols()
{
    return m_colCount;
}

bool PullGridTable::IsEmptyCell(int row, int col)
{
    return m_source->LetsTextOverflowIntoEmptyCells() && GetValue(row, col).empty();
}

wxString PullGridTable::GetValue(int row, int col)
{
    return m_source->ShownCellText(m_rowCount, row, col);
}

void PullGridTable::SetValue(int row, int col, const wxString& value)
{
    m_lastEditText = value;
    wxString refusal;
    bool written = false;
    if (row < 0 || col < 0 || static_cast<size_t>(row) >= m_source->GetRowCount())
        refusal = "The row is no longer there.";
    else
        written = m_source->SetCellText(static_cast<size_t>(row), static_cast<size_t>(col), value, refusal);
    if (!written && m_onRefused)
        m_onRefused(row, col, value, refusal);
}

wxString PullGridTable::GetColLabelValue(int col)
{
    return m_source->GetColumnLabel(col);
}

wxGridCellAttr* PullGridTable::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind)
{
    wxGridCellAttr* attr = nullptr;
    if (const std::optional<GridCellStyle> style = m_source->GetCellStyle(m_rowCount, row, col))
    {
        attr = new wxGridCellAttr;
        attr->SetBackgroundColour(style->m_background.ToWx());
        if (style->m_hasTextColour)
            attr->SetTextColour(style->m_textColour.ToWx());
        const wxBitmap* picture = style->m_picture;
        if (!picture && style->m_pictureObject)
            picture = dynamic_cast<const wxBitmap*>(style->m_pictureObject);
        if (picture)
            if (wxGridCellRenderer* renderer = MakePictureRenderer(picture, style->m_maskWhite))
                attr->SetRenderer(renderer);
    }
    else
    {
        attr = wxGridTableBase::GetAttr(row, col, kind);
    }
    if (m_source->IsColumnReadOnly(col))
    {
        if (!attr)
            attr = new wxGridCellAttr;
        attr->SetReadOnly();
    }
    return attr;
}

void PullGridTable::SetView(wxGrid* grid)
{
    wxGridTableBase::SetView(grid);
    // Centred and cut on both sides, a text loses its start, which says most about it.
    if (!grid)
        return;
    if (m_source->LetsTextOverflowIntoEmptyCells())
    {
        grid->SetDefaultCellFitMode(wxGridFitMode::Overflow());
        return;
    }
    grid->SetDefaultCellFitMode(wxGridFitMode::Ellipsize(wxELLIPSIZE_END));
    grid->RegisterDataType(wxGRID_VALUE_STRING, new TextFitRenderer, new wxGridCellTextEditor);
}

void PullGridTable::TellCount(int32_t& told, int now, wxGridTableRequest appended, wxGridTableRequest deleted)
{
    const GridCountChange change = GridCountChange::Between(told, now);
    if (change.m_kind == GridCountChange::kNone)
        return;
    // The grid asks the table for its count while it handles the message.
    told = now;
    wxGrid* grid = GetView();
    if (!grid)
        return;
    if (change.m_kind == GridCountChange::kAppended)
    {
        wxGridTableMessage message(this, appended, change.m_count);
        grid->ProcessTableMessage(message);
    }
    else
    {
        wxGridTableMessage message(this, deleted, change.m_position, change.m_count);
        grid->ProcessTableMessage(message);
    }
}

void PullGridTable::UpdateColumnCount()
{
    TellCount(m_colCount, m_source->GetColumnCount(), wxGRIDTABLE_NOTIFY_COLS_APPENDED,
              wxGRIDTABLE_NOTIFY_COLS_DELETED);
}

void PullGridTable::UpdateRowCount()
{
    TellCount(m_rowCount, static_cast<int>(m_source->GetRowCount()), wxGRIDTABLE_NOTIFY_ROWS_APPENDED,
              wxGRIDTABLE_NOTIFY_ROWS_DELETED);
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
    UpdateColumnCount();
    UpdateRowCount();
    RefreshValues();
}

wxGridCellRenderer* PullGridTable::MakePictureRenderer(const wxBitmap*, bool) const
{
    return nullptr;
}
