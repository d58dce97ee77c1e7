// SharingPositionDialog: asks for the station's position when sharing is switched on in Mobile mode.
#include "app/ui/SharingPositionDialog.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/SharingSwitch.h"
#include "app/ui/DialogLayout.h"

// Lays out an explanation, two labelled boxes and one OK button. The boxes are public, and the
// caller reads them after the dialog ends but before it is destroyed. The ranges appear only in
// the labels: the texts are not checked here.
SharingPositionDialog::SharingPositionDialog(wxWindow* parent, const wxString& latitude, const wxString& longitude)
    : wxDialog(parent, wxID_ANY, SharingSwitch::kPositionDialogTitle, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog")
{
    const DialogLayout layout(this);
    SetClientSize(layout.Size(300, 150));
    auto* text =
        new wxStaticText(this, wxID_ANY, SharingSwitch::kPositionDialogText, layout.At(10, 10), layout.Size(280, 40));
    // Wrap takes pixels, hence the scaled width. The text's area ends at 10 + 40 = 50, above the
    // labels at 60.
    text->Wrap(layout.Size(280, 40).x);
    new wxStaticText(this, wxID_ANY, "Latitude -90 to 90", layout.At(10, 60), layout.Size(130, 15));
    new wxStaticText(this, wxID_ANY, "Longitude -180 to 180", layout.At(160, 60), layout.Size(130, 15));
    m_latitude = new wxTextCtrl(this, wxID_ANY, latitude, layout.At(10, 75), layout.Size(130, 20));
    m_longitude = new wxTextCtrl(this, wxID_ANY, longitude, layout.At(160, 75), layout.Size(130, 20));
    new wxButton(this, wxID_OK, "OK", layout.At(100, 110), layout.Size(100, 30));
    DialogLayout::CloseWithoutOk(this);
}
