// One picked coastline outline file with its line colour and thickness.
#pragma once
#include <wx/string.h>
#include "config/ConfigColour.h"

struct OutlineEntry
{
    wxString m_filename;   // name inside "outlines/"
    ConfigColour m_colour; // unset reads as black
    float m_thickness = 1;
};
