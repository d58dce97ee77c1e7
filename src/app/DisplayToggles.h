// The nine display toggles of the two toolbars: command, setting, button pictures and tooltip.
#pragma once
#include <wx/string.h>
#include <vector>

class GlobalConfig;

struct DisplayToggle
{
    int id;
    const char* stem;         // its pictures are "images/<stem>On.bmp" and "images/<stem>Off.bmp"
    bool GlobalConfig::*flag; // the setting it flips
    const char* tooltip;
};

// The seven of the radar toolbar in their order, then the two of the network toolbar.
const std::vector<DisplayToggle>& DisplayToggles();
// The toggle that the command id belongs to; null for any other id.
const DisplayToggle* FindDisplayToggle(int id);

// The "On" or "Off" picture of a toggle: "images/<stem>On.bmp" or "images/<stem>Off.bmp".
wxString TogglePicture(const wxString& stem, bool on);
// Inverts the toggle's setting and returns the picture that shows its new state.
wxString FlipDisplayToggle(GlobalConfig& config, const DisplayToggle& toggle);
