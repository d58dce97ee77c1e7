// HexCodeDialog: the small dialog of "Add New Aircraft" that asks for a six-digit hex code.
#include "app/ui/HexCodeDialog.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "app/HexCodeEntry.h"
#include "app/ui/DialogLayout.h"

HexCodeDialog::HexCodeDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, HexCodeEntry::kDialogTitle, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog")
{
    const DialogLayout layout(this);
    SetClientSize(layout.Size(190, 80));
    m_text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, layout.At(10, 10), layout.Size(170, 25), 0,
                            wxDefaultValidator, "text");
    new wxButton(this, wxID_CANCEL, "Cancel", layout.At(10, 45), layout.Size(80, 25), 0, wxDefaultValidator, "button");
    auto* ok =
        new wxButton(this, wxID_OK, "Ok", layout.At(100, 45), layout.Size(80, 25), 0, wxDefaultValidator, "button");
    // Enter after typing the code presses Ok; Escape presses Cancel.
    ok->SetDefault();
}
