// A colour button as a settings page sees it: the colour it is painted in, "#RRGGBB".
#pragma once
#include "settings/SettingsControl.h"

class wxButton;

class ColourButtonControl : public SettingsControl
{
public:
    explicit ColourButtonControl(wxButton* button) : m_button(button) {}
    // The background colour; empty while the button has none of its own.
    wxString GetText() const override;
    // A colour text paints the background; any other text, the empty one included,
    // gives the button back its usual background.
    void SetText(const wxString& text) override;
    void Enable(bool enable) override;

private:
    wxButton* m_button;
};
