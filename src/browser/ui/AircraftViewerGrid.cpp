// AircraftViewerGrid: the base of the aircraft viewer's two grids, a pull table over rows of the flight log.
#include "browser/ui/AircraftViewerGrid.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "browser/AircraftViewerRows.h"
#include "grid/ui/PullGridTable.h"

wxBEGIN_EVENT_TABLE(AircraftViewerGrid, wxGrid)
    EVT_GRID_LABEL_LEFT_CLICK(AircraftViewerGrid::OnLabelLeftClick)
    EVT_GRID_CELL_CHANGED(AircraftViewerGrid::OnCellChangeEvent)
    EVT_GRID_SELECT_CELL(AircraftViewerGrid::OnSelectCell)
wxEND_EVENT_TABLE()

AircraftViewerGrid::AircraftViewerGrid(wxWindow* parent, wxWindowID id, const wxArrayString& labels, RowReader reader,
                                       size_t shownValues)
    : wxGrid(parent, id, wxDefaultPosition, wxDefaultSize, 0), m_reader(reader)
{
    auto rows = std::make_unique<AircraftViewerRows>(labels, shownValues);
    m_rows = rows.get();
    m_table = new PullGridTable(std::move(rows));
    SetTable(m_table, true, wxGridSelectCells);
    // The grid takes the room its page gives it and scrolls inside it. Its best size
    // holds every column and row, and as its least size it would make the dialog's
    // layout wider than the dialog: the last columns would lie past its edge, cut.
    SetMinSize(wxSize(kLeastSide, kLeastSide));
}

void AircraftViewerGrid::Load(int32_t aircraftId)
{
    const AircraftViewerData data(g_database);
    m_rows->Append((data.*m_reader)(aircraftId));
    m_table->Resync();
}

const SQLiteTextTable& AircraftViewerGrid::GetRows() const
{
    return m_rows->GetRows();
}

void AircraftViewerGrid::HideColumn(int col)
{
    m_rows->SetColumnLabel(col, wxString());
    SetColSize(col, 0);
}

void AircraftViewerGrid::SizeColumnsToContents()
{
    constexpr int kMeasuredRows = 100;
    constexpr int kMargin = 12;
    wxClientDC dc(GetGridWindow());
    const int rows = std::min(GetNumberRows(), kMeasuredRows);
    std::unordered_map<wxString, int> cellWidths; // in the cell font
    for (int c = 0; c < GetNumberCols(); ++c)
    {
        dc.SetFont(GetLabelFont());
        int width = dc.GetTextExtent(GetColLabelValue(c)).x;
        dc.SetFont(GetDefaultCellFont());
        for (int r = 0; r < rows; ++r)
        {
            // Each text is measured once: a column repeats many (flags, sessions, callsigns).
            const auto [cell, fresh] = cellWidths.try_emplace(GetCellValue(r, c), 0);
            if (fresh)
                cell->second = dc.GetTextExtent(cell->first).x;
            width = std::max(width, cell->second);
        }
        SetColSize(c, width + kMargin);
    }
}

void AircraftViewerGrid::Sort(int, bool) {}

void AircraftViewerGrid::OnCellChange(wxGridEvent&)
{
    // The grids show records; their cells are never edited (see OnSelectCell).
}

void AircraftViewerGrid::OnCellSelected(wxGridEvent&) {}

void AircraftViewerGrid::OnLabelLeftClick(wxGridEvent&)
{
    // Consumed: a label click neither selects nor sorts.
}

void AircraftViewerGrid::OnSelectCell(wxGridEvent& event)
{
    SetSelectionBackground(wxColour(100, 100, 100));
    if (event.GetRow() >= 0)
        SelectRow(event.GetRow(), false);
    OnCellSelected(event);
    // Not passed on: the cursor stays, so no cell editor can start.
}
