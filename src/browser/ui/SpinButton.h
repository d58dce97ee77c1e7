// SpinButton: the up and down arrows beside a TimeCtrl's text; each click steps the text's current field.
#pragma once
#include <wx/spinbutt.h>

class TimeCtrl;

class SpinButton : public wxSpinButton
{
public:
    SpinButton() = default;
    SpinButton(TimeCtrl* owner, wxWindow* parent);

    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);

private:
    void Step(int direction);

    TimeCtrl* m_owner = nullptr;

    wxDECLARE_DYNAMIC_CLASS(SpinButton);
    wxDECLARE_EVENT_TABLE();
};
