// AlertToggleQuestion: the question asked before an aircraft's alert is added or removed from a pop-up menu.
#include "model/ui/AlertToggleQuestion.h"

#include <wx/msgdlg.h>

bool AskAlertToggle(wxWindow* parent, bool listed, const wxString& hex)
{
    wxMessageDialog dialog(
        parent, (listed ? "Remove alert for aircraft with hex: " : "Add alert for aircraft with hex: ") + hex,
        listed ? "Remove alert?" : "Add alert?", wxOK | wxCANCEL | wxICON_QUESTION | wxCENTRE);
    return dialog.ShowModal() == wxID_OK;
}
