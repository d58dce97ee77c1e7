// AircraftViewerGrid: the base of the aircraft viewer's two grids, a pull table over rows of the flight log.
#pragma once
#include <wx/grid.h>
#include <cstddef>
#include <cstdint>

#include "browser/AircraftViewerData.h"

class AircraftViewerRows;
class PullGridTable;

// A click on a cell selects its whole row in grey; the grid's cursor never moves and
// no cell is edited. A click on a label does nothing.
class AircraftViewerGrid : public wxGrid
{
public:
    // Which of the flight log's row sets the grid shows.
    using RowReader = SQLiteTextTable (AircraftViewerData::*)(int32_t aircraftId) const;

    // The grid shows the first shownValues values of the reader's rows.
    AircraftViewerGrid(wxWindow* parent, wxWindowID id, const wxArrayString& labels, RowReader reader,
                       size_t shownValues);

    // Appends the rows of the aircraft with this AircraftID.
    void Load(int32_t aircraftId);
    // The rows as read, with the values the grid does not show.
    const SQLiteTextTable& GetRows() const;
    // Hides a key column: no label, no width.
    void HideColumn(int col);
    // Sizes every column to its label and the texts of the first rows (the rows of a
    // busy aircraft run into the thousands, and are alike).
    void SizeColumnsToContents();

    virtual void Sort(int col, bool ascending);
    virtual void OnCellChange(wxGridEvent& event);
    virtual void OnCellSelected(wxGridEvent& event);

    // The least width and height the grid asks of its page.
    static constexpr int kLeastSide = 100;

private:
    void OnLabelLeftClick(wxGridEvent& event);
    void OnCellChangeEvent(wxGridEvent& event) { OnCellChange(event); }
    void OnSelectCell(wxGridEvent& event);

    RowReader m_reader;
    AircraftViewerRows* m_rows; // owned by the table
    PullGridTable* m_table;     // owned by the grid

    wxDECLARE_EVENT_TABLE();
};
