// A spin box as a settings page sees it: the text in it, its range, a number shown by its whole part.
#pragma once
#include "settings/SettingsControl.h"

class wxSpinCtrl;

class SpinBoxControl : public SettingsControl
{
public:
    explicit SpinBoxControl(wxSpinCtrl* spin) : m_spin(spin) {}
    // The text as the box holds it, also one typed without a value-changed event.
    wxString GetText() const override;
    // A number is shown by its whole part, cut towards zero (the box then keeps it
    // within its range); another text is put in as it is.
    void SetText(const wxString& text) override;
    void SetRange(int minimum, int maximum) override;
    void Enable(bool enable) override;

private:
    wxSpinCtrl* m_spin;
};
