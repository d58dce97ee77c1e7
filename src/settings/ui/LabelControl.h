// A static text as a settings page sees it: its label.
#pragma once
#include "settings/SettingsControl.h"

class wxStaticText;

class LabelControl : public SettingsControl
{
public:
    explicit LabelControl(wxStaticText* label) : m_label(label) {}
    wxString GetText() const override;
    void SetText(const wxString& text) override;
    void Enable(bool enable) override;

private:
    wxStaticText* m_label;
};
