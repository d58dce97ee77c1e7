// TextCtrl: the text of a TimeCtrl; its keys change one field of the time and raise a change event.
#include "browser/ui/TextCtrl.h"

#include "browser/TimeChangeEvent.h"
#include "browser/ui/TimeCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(TextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(TextCtrl, wxTextCtrl)
    EVT_CHAR(TextCtrl::OnChar)
wxEND_EVENT_TABLE()

TextCtrl::TextCtrl(TimeCtrl* owner, wxWindow* parent, const wxString& value)
    // TAB reaches the key handler, which moves between the fields.
    : wxTextCtrl(parent, wxID_ANY, value, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_TAB, wxDefaultValidator,
                 "text"),
      m_owner(owner)
{
    SetMaxLength(11);
}

void TextCtrl::OnChar(wxKeyEvent& event)
{
    // No key reaches the text's own editing: the text keeps its form.
    TimeFieldEditor editor(GetValue(), GetInsertionPoint());
    editor.OnKey(event.GetKeyCode(), event.ShiftDown());
    Apply(editor);
}

void TextCtrl::Spin(TimeFieldEditor::Direction direction)
{
    TimeFieldEditor editor(GetValue(), GetInsertionPoint());
    editor.Spin(direction);
    Apply(editor);
}

void TextCtrl::Apply(const TimeFieldEditor& editor)
{
    if (editor.GetText() != GetValue())
        ChangeValue(editor.GetText());
    SetSelection(editor.GetSelectionFrom(), editor.GetSelectionTo());
    for (const wxString& text : editor.GetChanges())
    {
        TimeChangeEvent changed(wxEVT_TIME_CHANGE, m_owner ? m_owner->GetId() : GetId());
        changed.SetEventObject(m_owner);
        changed.m_value = text;
        // A command event: it goes on to the windows that hold the control.
        GetEventHandler()->ProcessEvent(changed);
    }
    if (editor.GetFocusMove() != TimeFieldEditor::Focus::Stay)
        Navigate(editor.GetFocusMove() == TimeFieldEditor::Focus::Next ? wxNavigationKeyEvent::IsForward
                                                                       : wxNavigationKeyEvent::IsBackward);
}
