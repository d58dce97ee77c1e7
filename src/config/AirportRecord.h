// One airport read from an airport file: position and name.
#pragma once
#include <wx/string.h>

struct AirportRecord
{
    double m_latitude = 0;
    double m_longitude = 0;
    double m_altitude = 0; // always 0
    wxString m_name;
};
