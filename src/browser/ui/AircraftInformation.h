// AircraftInformation: the information pane, an HTML view of the selected aircraft.
#pragma once
#include <wx/html/htmlwin.h>

class AircraftInformation : public wxHtmlWindow
{
public:
    explicit AircraftInformation(wxWindow* parent);
};
