// The Display page: the nineteen colour buttons and the marker type, each bound to its display setting.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <vector>
#include "settings/SettingsBindings.h"
#include "settings/SettingsPage.h"

class GlobalConfig;
class SettingsControl;
class SettingsHost;
class SettingsList;

// Every control writes its setting the moment it changes; nothing is read back.
class DisplayPage : public SettingsPage
{
public:
    // One colour button of the page and the setting (config.ini key) it edits.
    struct ColourButton
    {
        const char* m_button;  // the button's window name
        const char* m_setting; // a colour row of the display settings
        bool m_listColour;     // one of the aircraft list's colours
    };

    // The page's controls, from the window side.
    struct Controls
    {
        // One per ColourButtons() entry, in its order; a missing one (null) is not bound.
        std::vector<SettingsControl*> m_colourButtons;
        SettingsList* m_markerType = nullptr;
    };

    // Every colour button, in the order the page paints them.
    static const std::vector<ColourButton>& ColourButtons();
    // The marker entries the page appends after the three the dialog is built with.
    static wxArrayString AddedMarkerTypes();

    DisplayPage(GlobalConfig& config, SettingsHost& host, const Controls& controls);

    SettingsPageId Id() const override { return SettingsPageId::Display; }
    // Each button shows its colour; the marker list gets its two added entries and shows
    // MarkerType (no entry when it names none).
    void Fill() override;
    std::vector<wxString> Validate() const override { return {}; }
    void ReadBack() override {}

    // A colour button was pressed: the colour dialog, seeded with its setting, gives the
    // setting's new colour, which the button then shows. The aircraft list's colours ask
    // the main window to recolour its grid even when the dialog was cancelled.
    void ColourPressed(SettingsControl& button);
    // An entry of the marker list was chosen: MarkerType becomes its index.
    void MarkerChosen();

private:
    GlobalConfig& m_config;
    SettingsHost& m_host;
    Controls m_controls;
    SettingsBindings m_bindings;
};
