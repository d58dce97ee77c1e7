// The nine display toggles of the two toolbars: command, setting, button pictures and tooltip.
#include "app/DisplayToggles.h"

#include "app/CommandIds.h"
#include "config/GlobalConfig.h"

// Ties each toolbar toggle's command id to its setting, picture stem and tooltip in one table,
// built at the first call and kept for the program's life. A command id is looked up by
// FindDisplayToggle, and the entry found goes to FlipDisplayToggle, which changes the setting and
// names the matching picture.
const std::vector<DisplayToggle>& DisplayToggles()
{
    static const std::vector<DisplayToggle> toggles = {
        {kIdToggleRings, "RadarRing", &GlobalConfig::RadarRings, "Toggle rings"},
        {kIdToggleTrails, "Trails", &GlobalConfig::Trails, "Toggle Trails"},
        {kIdToggleTrailsHeight, "TrailsHeight", &GlobalConfig::TrailsHeight, "Toggle bars"},
        {kIdToggleTrails3d, "Trails3d", &GlobalConfig::Trails3d, "Toggle Aircraft 3D"},
        {kIdToggleLabels, "Labels", &GlobalConfig::LabelsOn, "Toggle Aircraft Labels"},
        {kIdToggleOutlines, "Outlines", &GlobalConfig::Outlines, "Toggle Outlines"},
        {kIdToggleAirports, "Airports", &GlobalConfig::DrawAirports, "Toggle Airports"},
        {kIdToggleNetworkTrails, "NetworkTrails", &GlobalConfig::m_networkTrails, "Toggle Network Trails"},
        {kIdToggleNetworkLabels, "NetworkLabels", &GlobalConfig::m_networkLabels, "Toggle Network Aircraft Labels"},
    };
    return toggles;
}

const DisplayToggle* FindDisplayToggle(int id)
{
    // The pointer returned stays valid because the table is static and never changed.
    for (const DisplayToggle& toggle : DisplayToggles())
        if (toggle.id == id)
            return &toggle;
    return nullptr;
}

wxString TogglePicture(const wxString& stem, bool on)
{
    // The stem "Trails" with on set gives "images/TrailsOn.bmp".
    return "images/" + stem + (on ? "On.bmp" : "Off.bmp");
}

wxString FlipDisplayToggle(GlobalConfig& config, const DisplayToggle& toggle)
{
    // A reference, so the flip lands in the configuration itself.
    bool& flag = config.*(toggle.flag);
    flag = !flag;
    return TogglePicture(toggle.stem, flag);
}
