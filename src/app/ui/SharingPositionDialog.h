// SharingPositionDialog: asks for the station's position when sharing is switched on in Mobile mode.
#pragma once
#include <wx/dialog.h>

class wxTextCtrl;

class SharingPositionDialog : public wxDialog
{
public:
    // The boxes start with the texts given; only OK ends the dialog with wxID_OK.
    SharingPositionDialog(wxWindow* parent, const wxString& latitude, const wxString& longitude);

    wxTextCtrl* m_latitude = nullptr;
    wxTextCtrl* m_longitude = nullptr;
};
