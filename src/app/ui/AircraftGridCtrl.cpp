// The base of the aircraft grids: an aircraft list's pull table in a grid, with its pop-up menu, tracking, alerts, sorting and copying.
#include "app/ui/AircraftGridCtrl.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>

#include "app/GridClipboardText.h"
#include "app/GridColumnRules.h"
#include "app/ui/AircraftGridTable.h"
#include "config/GlobalConfig.h"
#include "grid/ui/ColumnLabelWidths.h"
#include "log/ProgramLog.h"
#include "model/CompareAircraftRecords.h"
#include "model/ui/AlertToggleQuestion.h"
#include "model/zrAircraftRecordList.h"

// Gives the aircraft grids their shared mouse, keyboard and menu behaviour over a table that reads
// the list directly. A right click stores the row's address before the menu opens, and the track,
// alert and copy-aircraft handlers then work on that address. Selection, tracking and sorting are
// kept in the global configuration, and handlers that change them or the alerts finish by
// resyncing the table so the grid shows the result. Derived classes bind the menu ids and decide
// what Ctrl+C does.
wxBEGIN_EVENT_TABLE(AircraftGridCtrl, wxGrid)
    EVT_GRID_CELL_RIGHT_CLICK(AircraftGridCtrl::OnCellRightClick)
    EVT_GRID_CELL_LEFT_DCLICK(AircraftGridCtrl::OnCellLeftDClick)
    EVT_GRID_LABEL_LEFT_CLICK(AircraftGridCtrl::OnLabelLeftClick)
    EVT_KEY_DOWN(AircraftGridCtrl::OnKeyDown)
wxEND_EVENT_TABLE()

AircraftGridCtrl::AircraftGridCtrl(wxWindow* parent, std::unique_ptr<AircraftGridTable> table, int firstMenuId,
                                   std::initializer_list<const char*> menuItems)
    : wxGrid(parent, kGridId, wxPoint(0, 0), parent->GetClientSize(), wxWANTS_CHARS, "grid"),
      m_table(std::move(table)),
      m_firstMenuId(firstMenuId),
      m_menuItems(menuItems)
{
    // The false keeps ownership with m_table. Selection is by cell, which lets the copy take
    // blocks as well as single cells.
    SetTable(m_table.get(), false, wxGridSelectCells);
    SetBackgroundStyle(wxBG_STYLE_COLOUR);
    SetRowLabelSize(0);
    SetDefaultRowSize(20, false);
    SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
}

// Members are destroyed before the wxGrid base, so the base would otherwise be left with a pointer
// to a deleted table.
AircraftGridCtrl::~AircraftGridCtrl()
{
    // The grid must not reach the table while it is being torn down.
    SetTable(nullptr);
    m_table.reset();
}

void AircraftGridCtrl::SetGridColours(const wxColour& background, const wxColour& text)
{
    SetLabelBackgroundColour(background);
    SetLabelTextColour(text);
    SetBackgroundColour(background);
    SetForegroundColour(text);
    // Lines in the background colour do not stand out between the cells.
    SetGridLineColour(background);
    SetDefaultCellBackgroundColour(background);
}

void AircraftGridCtrl::SetDefaultWidths(std::initializer_list<std::pair<int, int>> widths)
{
    // Entries beyond the table's last column are ignored: with 12 columns, an entry for column 12
    // or higher does nothing.
    for (const auto& [col, width] : widths)
        if (col < GetNumberCols())
            SetColSize(col, width);
    // Comes last, so that a width set above can still be raised to fit its label.
    WidenColumnsToTheirLabels(*this);
}

wxString AircraftGridCtrl::HexTextOfRow(int row)
{
    // The column's position is asked for each time instead of assuming a fixed column.
    return GetCellValue(row, m_table->GetList().GetColumnPosition(colHex));
}

void AircraftGridCtrl::ShowOptionsMenu(const wxPoint& position)
{
    // A local menu is enough because PopupMenu returns only once the menu has been dismissed.
    wxMenu menu("Options");
    int id = m_firstMenuId;
    for (const char* item : m_menuItems)
        menu.Append(id++, item);
    PopupMenu(&menu, position);
}

void AircraftGridCtrl::OnCellRightClick(wxGridEvent& event)
{
    // The address is kept, not the row number, because the list can change or be re-sorted before
    // a command runs.
    m_clickedHex = HexTextOfRow(event.GetRow());
    ShowOptionsMenu(event.GetPosition());
}

void AircraftGridCtrl::OnCellLeftDClick(wxGridEvent& event)
{
    g_globalConfig->m_trackSelected = false;
    g_globalConfig->m_selectedHex = HexTextOfRow(event.GetRow());
    m_table->Resync();
}

void AircraftGridCtrl::OnLabelLeftClick(wxGridEvent& event)
{
    // The click updates the shared sort setting first; the list is sorted only if that call
    // returns true, while the resync follows either way.
    if (GridColumnRules::ApplySortClick(*g_globalConfig, event.GetCol()))
        m_table->GetList().Sort(CompareAircraftRecords);
    m_table->Resync();
}

void AircraftGridCtrl::OnTrack(wxCommandEvent&)
{
    g_globalConfig->m_selectedHex = m_clickedHex;
    g_globalConfig->m_trackSelected = true;
    m_table->Resync();
}

void AircraftGridCtrl::OnToggleAlert(wxCommandEvent&)
{
    zrAircraftRecordList& list = m_table->GetList();
    const int position = list.GetColumnPosition(colHex);
    AircraftAlerts& alerts = list.GetAlerts();
    // Read once before the question, so the answer is applied to the state the user was asked
    // about.
    const bool has = alerts.HasAlert(position, m_clickedHex);
    if (AskAlertToggle(this, has, m_clickedHex))
    {
        if (has)
            alerts.RemoveAlert(position, m_clickedHex);
        else
            alerts.AddAlert(position, m_clickedHex);
    }
    // Repainted with or without a change.
    m_table->Resync();
}

void AircraftGridCtrl::OnCopyAircraft(wxCommandEvent&)
{
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->Clear();
    zrAircraftRecordList& list = m_table->GetList();
    // The aircraft is looked up again at copy time. If this yields no text, the clipboard stays
    // cleared and its earlier contents are gone.
    const wxString text = GridClipboardText::Record(list.FindByHex(m_clickedHex), list.GetColumns().GetVisibleCount());
    if (!text.empty())
        wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

void AircraftGridCtrl::OnCopySelected(wxCommandEvent&)
{
    CopySelection(false);
}

void AircraftGridCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Key-down events report letters as upper case whatever the Shift state, so comparing with 'C'
    // also catches a plain Ctrl+C.
    if (event.ControlDown() && event.GetKeyCode() == 'C')
        CopyByKey();
}

bool AircraftGridCtrl::CopySelection(bool logCorners)
{
    // Returning before the clear leaves the earlier clipboard contents in place, and nothing is
    // logged. After a successful open, the close below must be reached.
    if (!wxTheClipboard->Open())
        return false;
    wxTheClipboard->Clear();
    GridSelection selection;
    const wxGridCellCoordsArray topLeft = GetSelectionBlockTopLeft();
    const wxGridCellCoordsArray bottomRight = GetSelectionBlockBottomRight();
    // Both arrays are empty when no block is selected. Only entry 0 is used, so further blocks are
    // not copied.
    if (!topLeft.IsEmpty() && !bottomRight.IsEmpty())
    {
        selection.m_top = topLeft[0].GetRow();
        selection.m_left = topLeft[0].GetCol();
        selection.m_bottom = bottomRight[0].GetRow();
        selection.m_right = bottomRight[0].GetCol();
    }
    // Cells picked one by one are reported apart from blocks, so they are collected separately.
    const wxGridCellCoordsArray cells = GetSelectedCells();
    for (size_t i = 0; i < cells.GetCount(); ++i)
        selection.m_cells.emplace_back(cells[i].GetRow(), cells[i].GetCol());
    if (logCorners)
    {
        LogMessage(GridClipboardText::CornersLogLine(selection));
        LogMessage(selection.IsSingle() ? "Copy Single" : "Copy Box");
    }
    // Values come through the grid, so the copied text is what the table supplies for display.
    const wxString text =
        GridClipboardText::Selection(selection, [this](int row, int col) { return GetCellValue(row, col); });
    // The clipboard now owns the data object.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    return true;
}
