// HexCodeDialog: the small dialog of "Add New Aircraft" that asks for a six-digit hex code.
#include "app/ui/HexCodeDialog.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "app/HexCodeEntry.h"

HexCodeDialog::HexCodeDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, HexCodeEntry::kDialogTitle, wxDefaultPosition, wxSize(200, 110),
               wxDEFAULT_DIALOG_STYLE, "dialog")
{
    m_text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxPoint(10, 10), wxSize(170, 25), 0, wxDefaultValidator,
                            "text");
    new wxButton(this, wxID_CANCEL, "Cancel", wxPoint(10, 45), wxSize(80, 25), 0, wxDefaultValidator, "button");
    new wxButton(this, wxID_OK, "Ok", wxPoint(100, 45), wxSize(80, 25), 0, wxDefaultValidator, "button");
}
