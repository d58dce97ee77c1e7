// An aircraft list as the rows of a pull table: its records' texts, in the aircraft grids' colours and pictures.
#include "app/AircraftRowSource.h"

#include "config/GlobalConfig.h"

AircraftRowSource::AircraftRowSource(std::unique_ptr<GridRecordSource> records, PaletteSource palette)
    : m_records(std::move(records)), m_palette(std::move(palette))
{}

wxString AircraftRowSource::GetCellText(size_t row, size_t col) const
{
    return m_records->GetCell(row, static_cast<int>(col)).GetAsString();
}

std::optional<GridCellStyle> AircraftRowSource::GetCellStyle(int shownRows, int row, int col) const
{
    // Asked for every visible cell at every repaint: the address is not copied.
    static const wxString noSelection;
    const wxString& selectedHex = g_globalConfig ? g_globalConfig->m_selectedHex : noSelection;
    return GridCellRules::CellStyle(*m_records, m_palette ? m_palette() : GridPalette{},
                                    g_globalConfig ? g_globalConfig->m_alertKeys : nullptr, selectedHex, shownRows, row,
                                    col);
}
