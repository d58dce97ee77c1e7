// AircraftInformation: the information pane, an HTML view of the selected aircraft.
#include "browser/ui/AircraftInformation.h"

AircraftInformation::AircraftInformation(wxWindow* parent)
    : wxHtmlWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO, "htmlWindow")
{
}

void AircraftInformation::SearchForImages(const wxString& registration)
{
    m_registration = registration;
    // The text is the registration as received; it must not become markup.
    wxString text = registration;
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    SetPage("<html><body>Searching for images of " + text + "</body></html>");
}

void AircraftInformation::UpdatePicture()
{
}
