// The commands both aircraft grids share: clipboard copies, alert toggling and the pop-up menu.
#pragma once
#include <wx/string.h>

class GridRecordSource;
class wxGrid;
class wxMenu;
class wxWindow;

namespace AircraftGridCommands
{
// The grid's first selection block and selected cells as text on the clipboard.
// False when the clipboard could not be opened (nothing is copied then). With
// logCorners, logs the block corners and "Copy Single" or "Copy Box".
bool CopySelection(wxGrid& grid, bool logCorners);
// The aircraft's visible cells, tab-separated; the clipboard is left empty when the
// aircraft is no longer in the list.
void CopyAircraft(GridRecordSource& source, const wxString& hex);
// Asks "Add alert?" or "Remove alert?" for the address and changes the alert list on OK.
void ToggleAlert(wxWindow* parent, GridRecordSource& source, const wxString& hex);
// The "Options" pop-up menu with the items of firstId, firstId + 1, ... in order.
wxMenu* MakeOptionsMenu(int firstId, std::initializer_list<const char*> items);
}
