// A check box as a settings page sees it: "1" when ticked, "0" when not.
#pragma once
#include "settings/SettingsControl.h"

class wxCheckBox;

class CheckBoxControl : public SettingsControl
{
public:
    explicit CheckBoxControl(wxCheckBox* box) : m_box(box) {}
    wxString GetText() const override;
    // Ticked for any text but "0".
    void SetText(const wxString& text) override;
    void Enable(bool enable) override;

private:
    wxCheckBox* m_box;
};
