// A button that a settings page only enables and disables; it holds no value.
#pragma once
#include "settings/SettingsControl.h"

class wxWindow;

class ButtonControl : public SettingsControl
{
public:
    explicit ButtonControl(wxWindow* button) : m_button(button) {}
    wxString GetText() const override { return wxString(); }
    void SetText(const wxString&) override {}
    void Enable(bool enable) override;

private:
    wxWindow* m_button;
};
