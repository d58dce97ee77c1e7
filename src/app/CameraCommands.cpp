// The rules of the camera commands: the five saved views, the home location and their messages.
#include "app/CameraCommands.h"

#include "config/DisplaySettings.h"

// Reads and writes the numbered camera views kept as separate members of the display settings, and
// holds the messages for a missing view or home. A table of member pointers maps a view number to
// its five settings, so GetView and StoreView share one mapping and cannot disagree about where a
// value lives.
const char* const CameraCommands::kNoHomeText = "No default home location defined, please add one in locations.";
const char* const CameraCommands::kNoHomeCaption = "No home location";
const char* const CameraCommands::kNoViewText =
    "First save a view\nMove to where you would like to save, then from the toolbar click 'Views' and save the "
    "view under a number.";
const char* const CameraCommands::kNoViewCaption = "Warning: No view saved";

namespace
{

// Pointers to members, not values: they name a setting and need a DisplaySettings object to be
// read or written.
struct ViewMembers
{
    float DisplaySettings::*angle;
    float DisplaySettings::*pitch;
    float DisplaySettings::*latitude;
    float DisplaySettings::*longitude;
    float DisplaySettings::*altitude;
};

// The row order is the view number less one, and the columns follow the order of ViewMembers; a
// swapped entry would still compile, since all are floats.
const ViewMembers kViews[] = {
    {&DisplaySettings::View1Angle, &DisplaySettings::View1Pitch, &DisplaySettings::View1Lat, &DisplaySettings::View1Lon,
     &DisplaySettings::View1Alt},
    {&DisplaySettings::View2Angle, &DisplaySettings::View2Pitch, &DisplaySettings::View2Lat, &DisplaySettings::View2Lon,
     &DisplaySettings::View2Alt},
    {&DisplaySettings::View3Angle, &DisplaySettings::View3Pitch, &DisplaySettings::View3Lat, &DisplaySettings::View3Lon,
     &DisplaySettings::View3Alt},
    {&DisplaySettings::View4Angle, &DisplaySettings::View4Pitch, &DisplaySettings::View4Lat, &DisplaySettings::View4Lon,
     &DisplaySettings::View4Alt},
    {&DisplaySettings::View5Angle, &DisplaySettings::View5Pitch, &DisplaySettings::View5Lat, &DisplaySettings::View5Lon,
     &DisplaySettings::View5Alt},
};
// Counted from the table, so the range checks follow when a row is added.
constexpr int kViewCount = sizeof kViews / sizeof kViews[0];

} // namespace

std::optional<SavedView> CameraCommands::GetView(const DisplaySettings& settings, int n)
{
    // Checked before indexing: 5 reads row 4, while 0 or 6 would fall outside the table.
    if (n < 1 || n > kViewCount)
        return std::nullopt;
    const ViewMembers& m = kViews[n - 1];
    // An unsaved view is returned too, with whatever the settings hold; IsSaved tells the two
    // apart.
    return SavedView{settings.*m.angle, settings.*m.pitch, settings.*m.latitude, settings.*m.longitude,
                     settings.*m.altitude};
}

void CameraCommands::StoreView(DisplaySettings& settings, int n, const SavedView& view)
{
    if (n < 1 || n > kViewCount)
        return;
    const ViewMembers& m = kViews[n - 1];
    settings.*m.angle = view.angle;
    settings.*m.pitch = view.pitch;
    settings.*m.latitude = view.latitude;
    settings.*m.longitude = view.longitude;
    settings.*m.altitude = view.altitude;
}
