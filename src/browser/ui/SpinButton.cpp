// SpinButton: the up and down arrows beside a TimeCtrl's text; each click steps the text's current field.
#include "browser/ui/SpinButton.h"

#include "browser/ui/TextCtrl.h"
#include "browser/ui/TimeCtrl.h"

namespace
{

// The button's own value is not used; it stays in the middle of a wide range so that
// the toolkit never stops a click at an end.
constexpr int kRange = 1000000;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(SpinButton, wxSpinButton);

wxBEGIN_EVENT_TABLE(SpinButton, wxSpinButton)
    EVT_SPIN_UP(wxID_ANY, SpinButton::OnSpinUp)
    EVT_SPIN_DOWN(wxID_ANY, SpinButton::OnSpinDown)
wxEND_EVENT_TABLE()

SpinButton::SpinButton(TimeCtrl* owner, wxWindow* parent)
    : wxSpinButton(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS, "wxSpinButton"),
      m_owner(owner)
{
    SetRange(-kRange, kRange);
    SetValue(0);
}

void SpinButton::OnSpinUp(wxSpinEvent&)
{
    Step(TimeFieldEditor::Up);
}

void SpinButton::OnSpinDown(wxSpinEvent&)
{
    Step(TimeFieldEditor::Down);
}

void SpinButton::Step(int direction)
{
    TextCtrl* text = m_owner ? m_owner->GetTextCtrl() : nullptr;
    if (!text)
        return;
    // Taking the focus selects the whole text on some toolkits; the click steps the
    // field the insertion point was in.
    const long pos = text->GetInsertionPoint();
    text->SetFocus();
    text->SetInsertionPoint(pos);
    text->Spin(static_cast<TimeFieldEditor::Direction>(direction));
    SetValue(0);
}
