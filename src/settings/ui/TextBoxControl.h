// A text box as a settings page sees it: the text in it.
#pragma once
#include "settings/SettingsControl.h"

class wxTextCtrl;

class TextBoxControl : public SettingsControl
{
public:
    explicit TextBoxControl(wxTextCtrl* box) : m_box(box) {}
    wxString GetText() const override;
    // Replaces the text without a text-changed event.
    void SetText(const wxString& text) override;
    void Enable(bool enable) override;

private:
    wxTextCtrl* m_box;
};
