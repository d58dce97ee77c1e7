// The docked panes of the main window as data: names, captions and default placement.
#include "app/MainPanes.h"

#include <algorithm>
#include <wx/tokenzr.h>

// Holds the default pane table and checks saved docking layouts against it. A saved text is first
// reduced to its pane names, which are then compared with the names in the table. The table is
// thus the reference for both building the window and accepting a layout, so adding or renaming a
// pane makes layouts saved earlier fail the check.
const std::vector<PaneEntry>& MainPaneLayout()
{
    // Built once at the first call, so the returned reference stays valid. After the dock, the
    // values follow PaneEntry's field order: the network list has position 0, best size 400 by
    // 534, no maximum size, a maximize button, and starts hidden.
    static const std::vector<PaneEntry> panes = {
        {PaneKind::RadarToolbar, kRadarToolbarPane, "Radar Toolbar", PaneDock::Top},
        {PaneKind::NetworkToolbar, kNetworkToolbarPane, "Network Toolbar", PaneDock::Top, -1, 100, 30},
        {PaneKind::NetworkGrid, kNetworkListPane, "Network Traffic List", PaneDock::Top, 0, 400, 534, -1, -1, true,
         false},
        {PaneKind::AircraftGrid, kAircraftListPane, "Aircraft List", PaneDock::Top, 0, 400, 534, -1, -1, true, true},
        {PaneKind::Globe, kRadarPane, "", PaneDock::Centre},
        {PaneKind::Information, kInformationPane, "Aircraft Information", PaneDock::Top, 1, -1, -1, 416, 534},
        {PaneKind::ModeACGrid, kModeACPane, "Mode-AC List", PaneDock::Bottom, -1, 400, 500, -1, -1, false, false},
        {PaneKind::SystemLog, kSystemLogPane, "System Log", PaneDock::Right, -1, -1, -1, -1, -1, false, false},
        {PaneKind::Reporter, kReporterPane, "Reporter", PaneDock::Bottom, -1, -1, -1, -1, -1, true, false},
    };
    return panes;
}

bool KeepsALeastSize(const PaneEntry& entry)
{
    // The toolbars are docked at the top like some of the lists, so they must be ruled out by
    // kind; the dock alone would not tell them apart.
    return entry.kind != PaneKind::RadarToolbar && entry.kind != PaneKind::NetworkToolbar &&
           entry.dock != PaneDock::Centre;
}

std::vector<wxString> LayoutPaneNames(const wxString& layout)
{
    // The docking manager's own reading: an escaped delimiter (backslash and | or ;) is part of
    // a value, a part starting with "dock_size" records a dock, and an empty part ends
    // the text.
    wxString text = layout;
    // Escaped delimiters become control characters before the text is split, so "name=A\|B" stays
    // one part and is turned back into "A|B" below.
    text.Replace("\\|", "\a");
    text.Replace("\\;", "\b");
    std::vector<wxString> names;
    // Empty tokens are kept so that the loop can see the empty part that ends the list.
    wxStringTokenizer parts(text, "|", wxTOKEN_RET_EMPTY_ALL);
    wxString version = parts.GetNextToken();
    // Trim changes the string in place, first at the right and then at the left. An empty layout
    // text yields an empty version and so no names.
    if (version.Trim(true).Trim(false) != "layout2")
        return names;
    while (parts.HasMoreTokens())
    {
        wxString part = parts.GetNextToken();
        part.Trim(true);
        if (part.empty())
            break;
        if (part.StartsWith("dock_size"))
            continue;
        // Stays empty if the part has no name item; the empty entry is still added, so such a
        // layout does not match the main panes.
        wxString name;
        wxStringTokenizer items(part, ";", wxTOKEN_RET_EMPTY_ALL);
        while (items.HasMoreTokens())
        {
            const wxString item = items.GetNextToken();
            wxString key = item.BeforeFirst('=');
            key.Trim(true).Trim(false);
            if (key == "name")
            {
                // Splits at the first equals sign only, so a name may itself contain one.
                name = item.AfterFirst('=');
                name.Trim(true).Trim(false);
                name.Replace("\a", "|");
                name.Replace("\b", ";");
            }
        }
        names.push_back(name);
    }
    return names;
}

bool LayoutNamesTheMainPanes(const wxString& layout)
{
    std::vector<wxString> named = LayoutPaneNames(layout);
    std::vector<wxString> panes;
    for (const PaneEntry& entry : MainPaneLayout())
        panes.emplace_back(entry.name);
    // Sorting both sides makes the order irrelevant but still counts duplicates: nine names with
    // "RadarPane" twice and "ToolBar" missing do not match.
    std::sort(named.begin(), named.end());
    std::sort(panes.begin(), panes.end());
    return named == panes;
}
