// SharingPositionDialog: asks for the station's position when sharing is switched on in Mobile mode.
#include "app/ui/SharingPositionDialog.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SharingSwitch.h"

SharingPositionDialog::SharingPositionDialog(wxWindow* parent, const wxString& latitude, const wxString& longitude)
    : wxDialog(parent, wxID_ANY, SharingSwitch::kPositionDialogTitle, wxDefaultPosition, wxSize(300, 180),
               wxDEFAULT_DIALOG_STYLE, "dialog")
{
    new wxStaticText(this, wxID_ANY, SharingSwitch::kPositionDialogText, wxPoint(10, 10), wxSize(280, 40));
    new wxStaticText(this, wxID_ANY, "Latitude -90 to 90", wxPoint(10, 60), wxSize(130, 15));
    new wxStaticText(this, wxID_ANY, "Longitude -180 to 180", wxPoint(160, 60), wxSize(130, 15));
    m_latitude = new wxTextCtrl(this, wxID_ANY, latitude, wxPoint(10, 75), wxSize(130, 20));
    m_longitude = new wxTextCtrl(this, wxID_ANY, longitude, wxPoint(160, 75), wxSize(130, 20));
    new wxButton(this, wxID_OK, "OK", wxPoint(100, 110), wxSize(100, 30));
}
