// The table model both aircraft grids share: cells, labels and attributes answered from the list.
#include "app/ui/AircraftGridTable.h"

#include "app/ui/FlagCellRenderer.h"
#include "app/ui/GridTableMessages.h"
#include "config/GlobalConfig.h"

AircraftGridTable::AircraftGridTable(std::unique_ptr<GridRecordSource> source) : m_source(std::move(source))
{
}

AircraftGridTable::~AircraftGridTable() = default;

int AircraftGridTable::GetNumberRows()
{
    return m_rowCount;
}

int AircraftGridTable::GetNumberCols()
{
    return m_source->GetVisibleColumnCount();
}

bool AircraftGridTable::IsEmptyCell(int, int)
{
    return false;
}

wxString AircraftGridTable::GetValue(int row, int col)
{
    return GridCellRules::CellText(*m_source, m_rowCount, row, col);
}

void AircraftGridTable::SetValue(int, int, const wxString&)
{
}

wxString AircraftGridTable::GetColLabelValue(int col)
{
    return m_source->GetColumnName(col);
}

wxGridCellAttr* AircraftGridTable::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind)
{
    const GridCellStyle style = GridCellRules::CellStyle(
        *m_source, GetPalette(), g_globalConfig ? g_globalConfig->m_alertKeys : nullptr,
        g_globalConfig ? g_globalConfig->m_selectedHex : wxString(), m_rowCount, row, col);
    auto* attr = new wxGridCellAttr;
    attr->SetBackgroundColour(style.m_background.ToWx());
    if (style.m_hasTextColour)
        attr->SetTextColour(style.m_textColour.ToWx());
    const wxBitmap* picture = style.m_picture;
    if (!picture && style.m_pictureObject)
        picture = dynamic_cast<const wxBitmap*>(style.m_pictureObject);
    if (picture)
        attr->SetRenderer(MakeRenderer(picture, style.m_maskWhite));
    return attr;
}

void AircraftGridTable::UpdateRowCount()
{
    SendRowCountChange(this, m_rowCount, static_cast<int>(m_source->GetRecordCount()));
}

void AircraftGridTable::RefreshValues()
{
    SendRefreshValues(this, m_rowCount);
}
