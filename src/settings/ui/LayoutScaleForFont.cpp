// LayoutScaleForFont: how much a pixel layout drawn for a small Windows dialog font grows for the font a window's controls are drawn with.
#include "settings/ui/LayoutScaleForFont.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

SettingsLayoutScale LayoutScaleForFont(wxWindow* window)
{
    wxClientDC dc(window);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    wxSize letters = dc.GetTextExtent("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return SettingsLayoutScale::ForFont(letters.x / 52.0, dc.GetCharHeight());
}
