// The colour dialog of the settings pages, seeded with the colour being edited.
#pragma once
#include <wx/colour.h>

class wxWindow;

// The colour chosen when the colour dialog ends with OK; the given colour otherwise.
wxColour PickColour(wxWindow* parent, const wxColour& initial);
