// DialogLayout: a small dialog's pixel layout, drawn for a small Windows dialog font, placed for the desktop's font.
#include "app/ui/DialogLayout.h"

#include <wx/dialog.h>
#include <wx/window.h>

#include <algorithm>

void DialogLayout::WidenToFit(wxWindow* control)
{
    const wxSize size = control->GetSize();
    control->SetSize(std::max(size.x, control->GetBestSize().x), size.y);
}

void DialogLayout::GrowToFit(wxWindow* control)
{
    wxSize size = control->GetSize();
    size.IncTo(control->GetBestSize());
    control->SetSize(size);
}

void DialogLayout::CloseWithoutOk(wxDialog* dialog)
{
    dialog->SetEscapeId(wxID_CANCEL);
    dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog](wxCloseEvent&) {
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        else
            dialog->Hide();
    });
    // Without a Cancel button the framework lets Escape through; it closes the dialog
    // as the close box does.
    dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            dialog->Close();
        else
            event.Skip();
    });
}
