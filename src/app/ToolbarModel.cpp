// The two toolbars as data: controls, ids, pictures by state, tooltips and the waypoint entries.
#include "app/ToolbarModel.h"

#include "app/CommandIds.h"

namespace {

struct ToggleButton
{
    int id;
    const char* stem;
    bool RadarToggleStates::*state;
    const char* tooltip;
};

const ToggleButton kRadarToggles[] = {
    {kIdToggleRings, "RadarRing", &RadarToggleStates::radarRings, "Toggle rings"},
    {kIdToggleTrails, "Trails", &RadarToggleStates::trails, "Toggle Trails"},
    {kIdToggleTrailsHeight, "TrailsHeight", &RadarToggleStates::trailsHeight, "Toggle bars"},
    {kIdToggleTrails3d, "Trails3d", &RadarToggleStates::trails3d, "Toggle Aircraft 3D"},
    {kIdToggleLabels, "Labels", &RadarToggleStates::labels, "Toggle Aircraft Labels"},
    {kIdToggleOutlines, "Outlines", &RadarToggleStates::outlines, "Toggle Outlines"},
    {kIdToggleAirports, "Airports", &RadarToggleStates::airports, "Toggle Airports"},
};

const char* const kNetworkStems[] = {"NetworkTrails", "NetworkLabels"};

ToolEntry Button(int id, const wxString& picture, const wxString& tooltip)
{
    ToolEntry entry;
    entry.id = id;
    entry.picture = picture;
    entry.tooltip = tooltip;
    return entry;
}

ToolEntry Separator()
{
    ToolEntry entry;
    entry.kind = ToolKind::Separator;
    return entry;
}

wxString ViewPicture(int n)
{
    return wxString::Format("images/view%d.bmp", n);
}

} // namespace

wxString TogglePicture(const wxString& stem, bool on)
{
    return "images/" + stem + (on ? "On.bmp" : "Off.bmp");
}

std::vector<ToolEntry> RadarToolbarLayout(const RadarToggleStates& states)
{
    std::vector<ToolEntry> tools;
    for (const ToggleButton& t : kRadarToggles)
        tools.push_back(Button(t.id, TogglePicture(t.stem, states.*(t.state)), t.tooltip));
    tools.push_back(Button(kIdCentreOnHome, "images/CenterHome.bmp", "Centre on home"));
    tools.push_back(Separator());
    ToolEntry choice;
    choice.kind = ToolKind::Choice;
    choice.id = kIdWaypointChoice;
    choice.tooltip = "Select a waypoint";
    tools.push_back(choice);
    tools.push_back(Separator());
    for (int n = 1; n <= kSavedViewCount; ++n)
        tools.push_back(Button(kIdGoToView1 + n - 1, ViewPicture(n), wxString::Format("Go to view %d", n)));
    tools.push_back(Separator());
    tools.push_back(Button(kIdResetCamera, "images/viewreset.bmp", "Reset the camera"));
    tools.push_back(Separator());
    tools.push_back(Button(kIdSnapshot, "images/camera.bmp", "Take a snapshot"));
    return tools;
}

std::vector<ToolEntry> NetworkToolbarLayout(bool networkTrails, bool networkLabels)
{
    return {Button(kIdToggleNetworkTrails, TogglePicture(kNetworkStems[0], networkTrails), "Toggle Network Trails"),
            Button(kIdToggleNetworkLabels, TogglePicture(kNetworkStems[1], networkLabels),
                   "Toggle Network Aircraft Labels")};
}

wxArrayString AllToolbarPictures()
{
    wxArrayString pictures;
    for (const ToggleButton& t : kRadarToggles) {
        pictures.Add(TogglePicture(t.stem, true));
        pictures.Add(TogglePicture(t.stem, false));
    }
    pictures.Add("images/CenterHome.bmp");
    for (int n = 1; n <= kSavedViewCount; ++n)
        pictures.Add(ViewPicture(n));
    pictures.Add("images/viewreset.bmp");
    pictures.Add("images/camera.bmp");
    for (const char* stem : kNetworkStems) {
        pictures.Add(TogglePicture(stem, true));
        pictures.Add(TogglePicture(stem, false));
    }
    return pictures;
}

wxArrayString WaypointEntries(const LocationArray& locations)
{
    wxArrayString entries;
    entries.Add("Select waypoint:");
    for (size_t i = 0; i < locations.size(); ++i) {
        const Location* location = locations[i];
        if (location && location->m_visible)
            entries.Add(wxString::Format("%d: %s", static_cast<int>(i + 1), location->m_name));
    }
    return entries;
}
