// The Display page's rules: which colour setting each button edits, and the marker type.
#include "settings/DisplayPageModel.h"

#include <string>

#include "config/GlobalConfig.h"

namespace
{
// Reads and writes the colour settings and the marker type directly in the configuration, without
// touching a control. A button's window name leads through FindButton to its table entry, and the
// entry's setting name leads through ColourMember to the stored colour, which Colour copies out
// and SetColour overwrites. The marker goes through its settings row instead, whose range decides
// which indexes count as entries. Nothing is cached here, so each call sees the configuration as
// it is at that moment.
ConfigColour* ColourMember(GlobalConfig& config, const char* setting)
{
    ConfigTable rows = config.DisplayRows();
    ConfigRow* row = rows.Find(setting);
    wxASSERT_MSG(row && row->Kind() == ConfigKind::Colour, wxString(setting) + " is not a colour setting");
    // The kind is tested before std::get, which would throw on a row of another kind. The pointer
    // leads to the stored colour itself, so it stays usable after the local table is gone.
    return row && row->Kind() == ConfigKind::Colour ? std::get<ConfigColour*>(row->Field()) : nullptr;
}
} // namespace

const std::vector<DisplayPageModel::ColourButton>& DisplayPageModel::ColourButtons()
{
    static const std::vector<ColourButton> buttons = {
        {"ButtonAircraftLevelColour", "ADSBLevelColour", false},
        {"ButtonAircraftAscendingColour", "ADSBAscendingColour", false},
        {"ButtonAircraftDescendingColour", "ADSBDescendingColour", false},
        {"ButtonAircraftTextColour", "ADSBTextColour", false},
        {"ButtonOldAircraftLevelColour", "OldLevelColour", false},
        {"ButtonOldAircraftAscendingColour", "OldAscendingColour", false},
        {"ButtonOldAircraftDescendingColour", "OldDescendingColour", false},
        {"ButtonOldAircraftTextColour", "OldTextColour", false},
        {"ButtonSelectedAircraftLevelColour", "SelectedLevelColour", false},
        {"ButtonSelectedAircraftAscendingColour", "SelectedAscendingColour", false},
        {"ButtonSelectedAircraftDescendingColour", "SelectedDescendingColour", false},
        {"ButtonSelectedAircraftTextColour", "SelectedTextColour", false},
        {"ButtonAirportMarkerColour", "AirportsColour", false},
        {"ButtonAirportTextColour", "AirportsTextColour", false},
        {"DisplayButtonAircraftlistText", "AircraftListTextColour", true},
        {"DisplayButtonAircraftlistBackground", "AircraftListBackgroundColour", true},
        {"DisplayButtonAircraftlistBackgroundAlternate", "AircraftListBackgroundAlternateColour", true},
        {"ButtonRingTextColour", "RadarRingTextColour", false},
        {"ButtonRingColour", "RadarRingColour", false},
    };
    return buttons;
}

// The comparison is exact and case-sensitive. The result points into the static table, so it stays
// valid and must not be deleted.
const DisplayPageModel::ColourButton* DisplayPageModel::FindButton(const wxString& windowName)
{
    for (const ColourButton& button : ColourButtons())
        if (windowName == button.m_button)
            return &button;
    return nullptr;
}

wxArrayString DisplayPageModel::AddedMarkerTypes()
{
    wxArrayString entries;
    entries.Add("Simple Arrow (Directional)");
    entries.Add("Stick Aircraft(Directional)");
    return entries;
}

// A setting that is not a colour row yields a default-constructed ConfigColour, so callers need no
// null check.
ConfigColour DisplayPageModel::Colour(const ColourButton& button) const
{
    const ConfigColour* colour = ColourMember(m_config, button.m_setting);
    return colour ? *colour : ConfigColour();
}

void DisplayPageModel::SetColour(const ColourButton& button, const ConfigColour& colour)
{
    if (ConfigColour* member = ColourMember(m_config, button.m_setting))
        *member = colour;
    // The flag is only ever raised here; clearing it is left to whoever acts on it.
    if (button.m_listColour)
        m_config.m_listColoursChanged = true;
}

// Returned by value because the table it is found in ends with this function; writing through the
// copy still reaches the setting, which SelectMarker relies on.
ConfigRow DisplayPageModel::MarkerRow() const
{
    ConfigTable rows = m_config.DisplayRows();
    return *rows.Find("MarkerType");
}

int DisplayPageModel::MarkerSelection() const
{
    ConfigRow row = MarkerRow();
    int32_t type = m_config.MarkerType;
    // The row's limits are inclusive. With limits 0 and 4, a stored 4 selects the last entry and a
    // stored 5 gives -1, which leaves the list without a selection.
    return type >= row.Minimum() && type <= row.Maximum() ? type : -1;
}

// The index travels as text so that the row's own check refuses one out of range; false then means
// MarkerType is unchanged.
bool DisplayPageModel::SelectMarker(int index)
{
    return MarkerRow().SetText(std::to_string(index)) == ConfigCheck::Ok;
}
