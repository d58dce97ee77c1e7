// The table model both aircraft grids share: cells, labels and attributes answered from the list.
#pragma once
#include <wx/grid.h>
#include <memory>

#include "app/GridCellRules.h"
#include "app/GridRecordSource.h"

class FlagCellRenderer;

// Nothing is copied or cached: every question of the grid is answered from the list.
// UpdateRowCount tells the grid how the list's record count changed since the last
// call (rows appended at the end, or deleted from it); RefreshValues repaints.
class AircraftGridTable : public wxGridTableBase
{
public:
    explicit AircraftGridTable(std::unique_ptr<GridRecordSource> source);
    ~AircraftGridTable() override;

    int GetNumberRows() override;
    int GetNumberCols() override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    wxString GetColLabelValue(int col) override;
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;

    void UpdateRowCount();
    void RefreshValues();

    GridRecordSource& GetSource() { return *m_source; }

protected:
    virtual GridPalette GetPalette() const = 0;
    virtual FlagCellRenderer* MakeRenderer(const wxBitmap* picture, bool maskWhite) const = 0;

    std::unique_ptr<GridRecordSource> m_source;
    int32_t m_rowCount = 0;
};
