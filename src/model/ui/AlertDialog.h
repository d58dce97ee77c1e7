// The alert notice: a small red borderless window near the bottom-right corner of the screen.
#pragma once
#include <wx/dialog.h>

class wxStaticText;

// A left click anywhere on it, its texts included, closes it.
class AlertDialog : public wxDialog
{
public:
    AlertDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style, const wxString& name);

    // A centred line of text; its owner gives it its place and size.
    wxStaticText* AddLine(const wxString& text);

private:
    void OnLeftDown(wxMouseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
