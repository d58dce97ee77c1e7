// The docked panes of the main window as data: names, captions and default placement.
#pragma once
#include <wx/string.h>
#include <vector>

enum class PaneDock
{
    Top,
    Bottom,
    Right,
    Centre,
};

enum class PaneKind
{
    RadarToolbar,
    NetworkToolbar,
    NetworkGrid,
    AircraftGrid,
    Globe,
    Information,
    ModeACGrid,
    SystemLog,
    Reporter,
};

struct PaneEntry
{
    PaneKind kind;
    const char* name;    // the key under which the saved layout records the pane
    const char* caption; // empty: no caption
    PaneDock dock;
    int position = -1; // -1: the docking manager's default
    int bestWidth = -1;
    int bestHeight = -1;
    int maxWidth = -1;
    int maxHeight = -1;
    bool maximizeButton = false;
    bool shownAtStart = true;
};

constexpr const char* kRadarToolbarPane = "ToolBar";
constexpr const char* kNetworkToolbarPane = "NetworkToolBar";
constexpr const char* kNetworkListPane = "NetworkListPane";
constexpr const char* kAircraftListPane = "AircraftListPane";
constexpr const char* kRadarPane = "RadarPane";
constexpr const char* kInformationPane = "AircraftInformation";
constexpr const char* kModeACPane = "Mode-AC Pane";
constexpr const char* kSystemLogPane = "SystemLogPane";
constexpr const char* kReporterPane = "ReporterPane";

// The least size of a docked pane's window: GTK cannot draw a scroll bar shorter than
// some 46 pixels (it complains on the terminal at every layout), and the panes' windows
// scroll. A saved layout with a pane dragged shut, or a drag in the running program,
// leaves the pane this large.
constexpr int kLeastPaneWidth = 80;
constexpr int kLeastPaneHeight = 60;

// Whether the pane keeps the least size above: the docked panes with windows, not the
// toolbars (which have the size of their tools) nor the globe (which takes the rest).
bool KeepsALeastSize(const PaneEntry& entry);

// The nine panes in the order they are added, with the placement used when no
// layout was saved. The network toolbar starts shown; the sharing setting decides later.
const std::vector<PaneEntry>& MainPaneLayout();

// The pane names a saved docking layout text records, in its order ("layout2|name=...;...|...").
// Empty when the text is no such layout.
std::vector<wxString> LayoutPaneNames(const wxString& layout);
// True when the layout records each of the window's panes exactly once and no other
// pane. The docking manager hides every pane before it applies a layout, so a layout
// of other panes would leave the window empty.
bool LayoutNamesTheMainPanes(const wxString& layout);
