// AircraftInformation: the information pane, an HTML view of the selected aircraft.
#pragma once
#include <wx/html/htmlwin.h>

class AircraftInformation : public wxHtmlWindow
{
public:
    explicit AircraftInformation(wxWindow* parent);

    // Remembers the registration and says that its photographs are being looked for.
    void SearchForImages(const wxString& registration);
    // The registration of the last search.
    wxString GetRegistration() const { return m_registration; }
    // Shows a finished photo search; none is ever waiting until the photo threads exist.
    void UpdatePicture();

private:
    wxString m_registration;
};
