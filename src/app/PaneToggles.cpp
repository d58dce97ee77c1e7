// PaneToggles: the Windows menu's commands that show or hide a pane, with the log line of a pane not found.
#include "app/PaneToggles.h"

#include "app/CommandIds.h"

const std::vector<PaneToggle>& PaneToggles()
{
    static const std::vector<PaneToggle> toggles = {
        {kIdToggleRadarWindow, PaneKind::Globe, "Toggle Radar Window Error"},
        {kIdToggleAircraftList, PaneKind::AircraftGrid, "Toggle ASDB List Error"},
        {kIdToggleNetworkList, PaneKind::NetworkGrid, "Toggle Network List Error"},
        {kIdToggleModeACList, PaneKind::ModeACGrid, "Toggle Mode-AC List Error"},
        {kIdToggleReporter, PaneKind::Reporter, "Toggle Reporter Window Error"},
        {kIdToggleAircraftInformation, PaneKind::Information, "Toggle Aircraft Information Window Error"},
        {kIdToggleSystemLog, PaneKind::SystemLog, "Toggle Debugging Log Window Error"},
    };
    return toggles;
}

const PaneToggle* FindPaneToggle(int id)
{
    for (const PaneToggle& toggle : PaneToggles())
        if (toggle.id == id)
            return &toggle;
    return nullptr;
}
