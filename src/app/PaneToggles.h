// PaneToggles: the Windows menu's commands that show or hide a pane, with the log line of a pane not found.
#pragma once
#include <vector>

#include "app/MainPanes.h"

struct PaneToggle
{
    int id;
    PaneKind pane;         // whose window the command shows or hides
    const char* errorLine; // logged when the docking manager does not know the window
};

// The seven toggles in the order of their ids.
const std::vector<PaneToggle>& PaneToggles();
// The toggle of the command id; null for any other id.
const PaneToggle* FindPaneToggle(int id);
