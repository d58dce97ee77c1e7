// AlertToggleQuestion: the question asked before an aircraft's alert is added or removed from a pop-up menu.
#pragma once
#include <wx/string.h>

class wxWindow;

// A modal message box over the parent: "Remove alert?" when the address is listed,
// else "Add alert?", with the address, OK and Cancel. True when OK was chosen.
bool AskAlertToggle(wxWindow* parent, bool listed, const wxString& hex);
