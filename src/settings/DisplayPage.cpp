// The Display page: the nineteen colour buttons and the marker type, each bound to its display setting.
#include "settings/DisplayPage.h"

#include <variant>

#include "config/GlobalConfig.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsList.h"

// Ties each control of the page to one display setting through m_bindings, so that the page itself
// holds no colour or marker value. The constructor pairs the button table with the controls by
// position, and Fill then shows the settings. A pressed button or a chosen marker entry puts its
// new value into the control first and then goes through Changed, which writes the setting. The
// bindings keep pointers into the configuration, so it must outlive the page.
const std::vector<DisplayPage::ColourButton>& DisplayPage::ColourButtons()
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

wxArrayString DisplayPage::AddedMarkerTypes()
{
    wxArrayString entries;
    entries.Add("Simple Arrow (Directional)");
    entries.Add("Stick Aircraft(Directional)");
    return entries;
}

DisplayPage::DisplayPage(GlobalConfig& config, SettingsHost& host, const Controls& controls)
    : m_config(config), m_host(host), m_controls(controls), m_bindings(config.DisplayRows())
{
    const std::vector<ColourButton>& buttons = ColourButtons();
    // The shorter list ends the loop, and a null entry is skipped without shifting the rest: entry
    // i of the controls belongs to entry i of the table. Reordering one list alone would bind
    // buttons to the wrong colours.
    for (size_t i = 0; i < buttons.size() && i < m_controls.m_colourButtons.size(); ++i)
    {
        if (!m_controls.m_colourButtons[i])
            continue;
        SettingsBindings::Binding& binding =
            m_bindings.Bind(*m_controls.m_colourButtons[i], buttons[i].m_setting, SettingsWrite::AtOnce);
        // The binding gets the address of the flag, not its value, so a later change of one of the
        // three list colours can raise it.
        if (buttons[i].m_listColour)
            binding.m_request = &m_config.m_listColoursChanged;
    }
    if (m_controls.m_markerType)
        m_bindings.Bind(*m_controls.m_markerType, "MarkerType", SettingsWrite::AtOnce);
}

// The two entries are appended before the bindings fill the controls, because a stored MarkerType
// may name one of them and can only be selected once its row exists. Each call appends them again,
// so call it once for a given list.
void DisplayPage::Fill()
{
    if (m_controls.m_markerType)
        for (const wxString& entry : AddedMarkerTypes())
            m_controls.m_markerType->AppendRow(entry);
    m_bindings.Fill();
}

void DisplayPage::ColourPressed(SettingsControl& button)
{
    // A control that is unbound, or bound to something other than a colour, is ignored; the kind
    // check also keeps the std::get below from throwing.
    const ConfigRow* row = m_bindings.RowOf(button);
    if (!row || row->Kind() != ConfigKind::Colour)
        return;
    ConfigColour chosen = m_host.ChooseColour(*std::get<ConfigColour*>(row->Field()));
    // Changed receives only the button, so the new colour must be in its text beforehand. A colour
    // that is not Ok becomes an empty text.
    button.SetText(chosen.IsOk() ? chosen.GetAsHtml() : wxString());
    m_bindings.Changed(button);
    m_host.Repaint();
}

void DisplayPage::MarkerChosen()
{
    if (m_controls.m_markerType)
        m_bindings.Changed(*m_controls.m_markerType);
}
