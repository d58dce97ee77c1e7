// AircraftInformation: the information pane, an HTML view of the selected aircraft.
#include "browser/ui/AircraftInformation.h"

AircraftInformation::AircraftInformation(wxWindow* parent)
    : wxHtmlWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO, "htmlWindow")
{
}
