// An aircraft list as the rows of a pull table: its records' texts, in the aircraft grids' colours and pictures.
#pragma once
#include <functional>

#include "app/GridCellRules.h"
#include "grid/GridRowSource.h"
#include "model/zrAircraftRecordList.h"

// Row r is record r of the list in its current order; grid column c is the cell at
// position c. The list is not owned and outlives the source. The colours come from the palette asked for at each cell, so a
// change of the display settings shows at the next repaint; alert rows and the
// selected aircraft follow the published alert keys and the selected address.
class AircraftRowSource : public GridRowSource
{
public:
    using PaletteSource = std::function<GridPalette()>;

    AircraftRowSource(zrAircraftRecordList& list, PaletteSource palette);

    size_t GetRowCount() const override { return m_list.GetCount(); }
    // The visible columns of the list's column manager.
    int GetColumnCount() const override { return m_list.GetColumns().GetVisibleCount(); }
    wxString GetColumnLabel(int col) const override { return m_list.GetColumns().GetColumnName(col); }
    size_t GetCellCount(size_t row) const override { return m_list.GetCellCount(row); }
    wxString GetCellText(size_t row, size_t col) const override;
    std::optional<GridCellStyle> GetCellStyle(int shownRows, int row, int col) const override;

    zrAircraftRecordList& GetList() { return m_list; }

private:
    zrAircraftRecordList& m_list;
    PaletteSource m_palette;
};
