// The docked panes of the main window as data: names, captions and default placement.
#include "app/MainPanes.h"

const std::vector<PaneEntry>& MainPaneLayout()
{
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
