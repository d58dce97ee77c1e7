// TextCtrl: the text of a TimeCtrl; its keys change one field of the time and raise a change event.
#pragma once
#include <wx/textctrl.h>

#include "browser/TimeFieldEditor.h"

class TimeCtrl;

class TextCtrl : public wxTextCtrl
{
public:
    TextCtrl() = default;
    TextCtrl(TimeCtrl* owner, wxWindow* parent, const wxString& value);

    // Steps the field of the insertion point, as the spin button does.
    void Spin(TimeFieldEditor::Direction direction);

private:
    void OnChar(wxKeyEvent& event);
    // Shows the editor's text and selection, raises its change events, moves the focus.
    void Apply(const TimeFieldEditor& editor);

    TimeCtrl* m_owner = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TextCtrl);
    wxDECLARE_EVENT_TABLE();
};
