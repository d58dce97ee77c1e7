// The two toolbars as data: controls, ids, pictures by state, tooltips and the waypoint entries.
#include "app/ToolbarModel.h"

#include "app/CommandIds.h"
#include "app/DisplayToggles.h"

namespace
{

// The state each radar toggle shows, in the order of DisplayToggles().
bool RadarToggleStates::*const kRadarStates[] = {
    &RadarToggleStates::radarRings, &RadarToggleStates::trails, &RadarToggleStates::trailsHeight,
    &RadarToggleStates::trails3d,   &RadarToggleStates::labels, &RadarToggleStates::outlines,
    &RadarToggleStates::airports,
};
// Taken from the table, so an added state pointer needs its toggle at the same index in
// DisplayToggles(). It is also the index at which the network toggles begin.
constexpr size_t kRadarToggleCount = sizeof kRadarStates / sizeof kRadarStates[0];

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

std::vector<ToolEntry> RadarToolbarLayout(const RadarToggleStates& states)
{
    std::vector<ToolEntry> tools;
    for (size_t i = 0; i < kRadarToggleCount; ++i)
    {
        const DisplayToggle& t = DisplayToggles()[i];
        // The same index picks the toggle and, through the member pointer, its flag in states; if
        // the two orders differ, a button shows another toggle's state.
        tools.push_back(Button(t.id, TogglePicture(t.stem, states.*(kRadarStates[i])), t.tooltip));
    }
    tools.push_back(Button(kIdCentreOnHome, "images/CenterHome.bmp", "Centre on home"));
    tools.push_back(Separator());
    ToolEntry choice;
    choice.kind = ToolKind::Choice;
    choice.id = kIdWaypointChoice;
    choice.tooltip = "Select a waypoint";
    tools.push_back(choice);
    tools.push_back(Separator());
    // The view command ids must be consecutive: view 3 uses kIdGoToView1 + 2 and images/view3.bmp.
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
    // The network trails and labels toggles must directly follow the radar ones in
    // DisplayToggles(), in that order.
    const DisplayToggle& trails = DisplayToggles()[kRadarToggleCount];
    const DisplayToggle& labels = DisplayToggles()[kRadarToggleCount + 1];
    return {Button(trails.id, TogglePicture(trails.stem, networkTrails), trails.tooltip),
            Button(labels.id, TogglePicture(labels.stem, networkLabels), labels.tooltip)};
}

// Repeats the picture names used by the two layouts, so a picture added there must be added here
// as well.
wxArrayString AllToolbarPictures()
{
    wxArrayString pictures;
    for (size_t i = 0; i < kRadarToggleCount; ++i)
    {
        pictures.Add(TogglePicture(DisplayToggles()[i].stem, true));
        pictures.Add(TogglePicture(DisplayToggles()[i].stem, false));
    }
    pictures.Add("images/CenterHome.bmp");
    for (int n = 1; n <= kSavedViewCount; ++n)
        pictures.Add(ViewPicture(n));
    pictures.Add("images/viewreset.bmp");
    pictures.Add("images/camera.bmp");
    for (size_t i = kRadarToggleCount; i < DisplayToggles().size(); ++i)
    {
        pictures.Add(TogglePicture(DisplayToggles()[i].stem, true));
        pictures.Add(TogglePicture(DisplayToggles()[i].stem, false));
    }
    return pictures;
}

wxArrayString WaypointEntries(const LocationArray& locations)
{
    wxArrayString entries;
    entries.Add("Select waypoint:");
    for (size_t i = 0; i < locations.size(); ++i)
    {
        const Location* location = locations[i];
        // i + 1 counts hidden and null entries too, so with the second of three locations hidden
        // the entries are numbered 1 and 3, which WaypointSelection relies on.
        if (location && location->m_visible)
            entries.Add(wxString::Format("%d: %s", static_cast<int>(i + 1), location->m_name));
    }
    return entries;
}

std::optional<int> WaypointSelection(int selection, const wxString& entry, const LocationArray& locations)
{
    // Minus one means no waypoint is chosen, while nullopt means the entry gives no number that
    // fits the present list.
    if (selection <= 0)
        return -1;
    long number = 0;
    // The whole text before the first colon must parse, so a colon in a name does no harm; "3:
    // Home" gives index 2. The test for below 1 comes before the cast, where a negative number
    // would become a huge size_t.
    if (!entry.BeforeFirst(':').ToCLong(&number) || number < 1 || static_cast<size_t>(number) > locations.size())
        return std::nullopt;
    return static_cast<int>(number - 1);
}
