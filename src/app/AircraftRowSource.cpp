// An aircraft list as the rows of a pull table: its records' texts, in the aircraft grids' colours and pictures.
#include "app/AircraftRowSource.h"

#include "config/GlobalConfig.h"

AircraftRowSource::AircraftRowSource(zrAircraftRecordList& list, PaletteSource palette)
    : m_list(list), m_palette(std::move(palette))
{}

wxString AircraftRowSource::GetCellText(size_t row, size_t col) const
{
    const zrAircraftAttribute* cell = m_list.FindCell(row, static_cast<int>(col));
    return cell ? cell->GetAsString() : wxString();
}

std::optional<GridCellStyle> AircraftRowSource::GetCellStyle(int shownRows, int row, int col) const
{
    // Asked for every visible cell at every repaint: the address is not copied.
    static const wxString noSelection;
    const wxString& selectedHex = g_globalConfig ? g_globalConfig->m_selectedHex : noSelection;
    return GridCellRules::CellStyle(m_list, m_palette ? m_palette() : GridPalette{},
                                    g_globalConfig ? g_globalConfig->m_alertKeys : nullptr, selectedHex, shownRows, row,
                                    col);
}
