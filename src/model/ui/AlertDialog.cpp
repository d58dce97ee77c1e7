// The alert notice: a small red borderless window near the bottom-right corner of the screen.
#include "model/ui/AlertDialog.h"

#include <wx/stattext.h>

wxBEGIN_EVENT_TABLE(AlertDialog, wxDialog)
    EVT_LEFT_DOWN(AlertDialog::OnLeftDown)
wxEND_EVENT_TABLE()

AlertDialog::AlertDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                         long style, const wxString& name)
    : wxDialog(parent, id, title, pos, size, style, name)
{}

wxStaticText* AlertDialog::AddLine(const wxString& text)
{
    auto* line = new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE, "staticText");
    // Mouse events do not travel up to the parent, so the texts forward their clicks.
    line->Bind(wxEVT_LEFT_DOWN, &AlertDialog::OnLeftDown, this);
    return line;
}

void AlertDialog::OnLeftDown(wxMouseEvent& WXUNUSED(event))
{
    Close(false);
}
