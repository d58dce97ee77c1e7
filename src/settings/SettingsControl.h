// One control of a settings page as the page's rules see it: its value as text, without the window.
#pragma once
#include <wx/string.h>

// The window side (settings/ui) adapts each kind of control to this; the tests put
// fakes in its place. Texts are in the C locale.
class SettingsControl
{
public:
    virtual ~SettingsControl() = default;

    // The value the control holds: a check box "1" or "0"; a spin box or a text box the
    // text in it; a colour button "#RRGGBB" (empty for no colour); a static text its
    // label; a list the index of its selected row ("-1" for none).
    virtual wxString GetText() const = 0;
    // Shows a value in the same form. A spin box shows the whole part of a number.
    virtual void SetText(const wxString& text) = 0;
    // Spin boxes: the values the arrows offer. Other controls have no range.
    virtual void SetRange(int /*minimum*/, int /*maximum*/) {}
    virtual void Enable(bool enable) = 0;
};
