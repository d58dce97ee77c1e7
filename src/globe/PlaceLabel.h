// PlaceLabel: a text that belongs to a point of the globe (an airport's name, a location's name, a ring's bearing or range).
#pragma once
#include <wx/string.h>

#include "globe/GlobePoint.h"

struct PlaceLabel
{
    wxString text;
    GlobePoint anchor; // model coordinates, km
};
