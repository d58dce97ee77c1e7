// HexCodeDialog: the small dialog of "Add New Aircraft" that asks for a six-digit hex code.
#pragma once
#include <wx/dialog.h>

class wxTextCtrl;

class HexCodeDialog : public wxDialog
{
public:
    // Starts with an empty box; Cancel and Ok end it with their ids.
    explicit HexCodeDialog(wxWindow* parent);

    wxTextCtrl* m_text = nullptr;
};
