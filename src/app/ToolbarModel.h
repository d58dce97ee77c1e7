// The two toolbars as data: controls, ids, pictures by state, tooltips and the waypoint entries.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <optional>
#include <vector>

#include "config/LocationManager.h"

enum class ToolKind
{
    Button,
    Choice,
    Separator,
};

struct ToolEntry
{
    ToolKind kind = ToolKind::Button;
    int id = -1;
    wxString picture; // the file shown now, relative to the working directory
    wxString tooltip;
};

// The display toggles whose state the radar toolbar's first seven buttons show.
struct RadarToggleStates
{
    bool radarRings = false;
    bool trails = false;
    bool trailsHeight = false;
    bool trails3d = false;
    bool labels = false;
    bool outlines = false;
    bool airports = false;
};

// Edge of the network toolbar's tool pictures.
constexpr int kNetworkToolBitmapSize = 21;
// Width of the radar toolbar's waypoint choice, which grows to show its widest entry
// whole in the desktop's font, up to the largest width; its height is the toolkit's
// own, as a fixed 21 pixels cuts the text of a GTK choice in half.
constexpr int kWaypointChoiceWidth = 100;
// So that one long location name cannot push the toolbar's buttons out of the window.
constexpr int kWaypointChoiceLargestWidth = 320;

// The radar toolbar's controls in order, with separators; toggles show their state.
std::vector<ToolEntry> RadarToolbarLayout(const RadarToggleStates& states);
// The network toolbar's two buttons, showing the network trails and labels flags.
std::vector<ToolEntry> NetworkToolbarLayout(bool networkTrails, bool networkLabels);
// Every picture file the two toolbars can show, both states of every toggle.
wxArrayString AllToolbarPictures();

// "Select waypoint:", then "%d: %s" (position in the whole list from 1, name) for every
// visible location; hidden locations leave gaps in the numbers.
wxArrayString WaypointEntries(const LocationArray& locations);
// The location an entry of the waypoint choice names: -1 for entry 0 ("Select
// waypoint:") or no selection (-1), else the number before the colon minus one; none
// when that location no longer exists.
std::optional<int> WaypointSelection(int selection, const wxString& entry, const LocationArray& locations);
