// The Display page's rules: which colour setting each button edits, and the marker type.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <vector>
#include "config/ConfigColour.h"

class GlobalConfig;
class ConfigRow;

class DisplayPageModel
{
public:
    // One colour button of the page and the setting (config.ini key) it edits.
    struct ColourButton
    {
        const char* m_button;  // the button's window name
        const char* m_setting; // a colour row of the display settings
        bool m_listColour;     // one of the aircraft list's colours
    };

    // Every colour button, in the order the page paints them.
    static const std::vector<ColourButton>& ColourButtons();
    // The button of that window name; null when the page has none.
    static const ColourButton* FindButton(const wxString& windowName);
    // The marker entries the page appends after the three the dialog is built with.
    static wxArrayString AddedMarkerTypes();

    explicit DisplayPageModel(GlobalConfig& config) : m_config(config) {}

    ConfigColour Colour(const ColourButton& button) const;
    // Stores the colour; the list's colours also ask the main window to recolour its
    // grid, even when the colour is the one it had.
    void SetColour(const ColourButton& button, const ConfigColour& colour);

    // The marker entry to select: MarkerType when it names an entry, else -1 (none).
    int MarkerSelection() const;
    // MarkerType becomes the entry's index; an index outside the entries changes nothing.
    bool SelectMarker(int index);

private:
    ConfigRow MarkerRow() const;
    GlobalConfig& m_config;
};
