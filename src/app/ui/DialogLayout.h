// DialogLayout: a small dialog's pixel layout, drawn for a small Windows dialog font, placed for the desktop's font.
#pragma once
#include <wx/gdicmn.h>

#include "settings/ui/LayoutScaleForFont.h"

class wxDialog;
class wxWindow;

// Every position and size grows by one factor, so the controls keep their order and
// places relative to each other while each label gets the room its font needs.
class DialogLayout
{
public:
    explicit DialogLayout(wxWindow* dialog) : m_scale(LayoutScaleForFont(dialog)) {}

    wxPoint At(int x, int y) const { return wxPoint(m_scale.Position(x), m_scale.Position(y)); }
    wxSize Size(int width, int height) const { return wxSize(m_scale.Size(width), m_scale.Size(height)); }
    // At least the width the control needs for what it shows (a choice's entries, a
    // spin control's arrows); the height as laid out.
    static void WidenToFit(wxWindow* control);
    // At least the whole size the control asks for: a GTK spin button laid out lower
    // than its minimum warns at every layout.
    static void GrowToFit(wxWindow* control);
    // For a dialog whose only button is OK: its close box and the Escape key end it
    // with wxID_CANCEL. (The framework's default would press the OK button.)
    static void CloseWithoutOk(wxDialog* dialog);

private:
    SettingsLayoutScale m_scale;
};
