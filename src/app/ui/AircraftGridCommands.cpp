// The commands both aircraft grids share: clipboard copies, alert toggling and the pop-up menu.
#include "app/ui/AircraftGridCommands.h"

#include <wx/clipbrd.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include "app/GridClipboardText.h"
#include "app/GridRecordSource.h"
#include "log/ProgramLog.h"

namespace AircraftGridCommands
{
// Carries out grid commands on whatever grid or record source the caller passes, keeping no state
// between calls. Both copies open the shared clipboard, clear it, build the text, hand it over and
// close it; once opening has succeeded, every path must reach the close, or other programs stay
// locked out. The alert command asks first and changes the source only after OK.
bool CopySelection(wxGrid& grid, bool logCorners)
{
    if (!wxTheClipboard->Open())
        return false;
    wxTheClipboard->Clear();
    GridSelection selection;
    const wxGridCellCoordsArray topLeft = grid.GetSelectionBlockTopLeft();
    const wxGridCellCoordsArray bottomRight = grid.GetSelectionBlockBottomRight();
    // Without a block the corners keep their initial values. A block over rows 2 to 4 and columns
    // 1 to 3 gives top 2, left 1, bottom 4, right 3.
    if (!topLeft.IsEmpty() && !bottomRight.IsEmpty()) {
        selection.m_top = topLeft[0].GetRow();
        selection.m_left = topLeft[0].GetCol();
        selection.m_bottom = bottomRight[0].GetRow();
        selection.m_right = bottomRight[0].GetCol();
    }
    const wxGridCellCoordsArray cells = grid.GetSelectedCells();
    for (size_t i = 0; i < cells.GetCount(); ++i)
        selection.m_cells.emplace_back(cells[i].GetRow(), cells[i].GetCol());
    if (logCorners) {
        LogMessage(GridClipboardText::CornersLogLine(selection));
        LogMessage(selection.IsSingle() ? "Copy Single" : "Copy Box");
    }
    const wxString text = GridClipboardText::Selection(
        selection, [&grid](int row, int col) { return grid.GetCellValue(row, col); });
    // The clipboard takes ownership of the data object, so it is not deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
    return true;
}

void CopyAircraft(GridRecordSource& source, const wxString& hex)
{
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->Clear();
    const wxString text = GridClipboardText::Record(source.FindByHex(hex), source.GetVisibleColumnCount());
    if (!text.empty())
        wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

void ToggleAlert(wxWindow* parent, GridRecordSource& source, const wxString& hex)
{
    const int position = source.GetColumnPosition(colHex);
    // Read once before the question, so the wording and the action after OK agree.
    const bool has = source.HasAlert(position, hex);
    wxMessageDialog dialog(parent, (has ? "Remove alert for aircraft with hex: " : "Add alert for aircraft with hex: ") + hex,
                           has ? "Remove alert?" : "Add alert?", wxOK | wxCANCEL | wxICON_QUESTION | wxCENTRE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    if (has)
        source.RemoveAlert(position, hex);
    else
        source.AddAlert(position, hex);
}

wxMenu* MakeOptionsMenu(int firstId, std::initializer_list<const char*> items)
{
    // Allocated for the caller, who must delete it after use. With firstId 5002, five items get
    // 5002 to 5006.
    auto* menu = new wxMenu("Options");
    int id = firstId;
    for (const char* item : items)
        menu->Append(id++, item);
    return menu;
}
}
