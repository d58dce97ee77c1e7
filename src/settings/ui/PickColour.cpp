// The colour dialog of the settings pages, seeded with the colour being edited.
#include "settings/ui/PickColour.h"

#include <wx/colordlg.h>
#include <wx/cmndata.h>

wxColour PickColour(wxWindow* parent, const wxColour& initial)
{
    wxColourData data;
    data.SetColour(initial);
    wxColourDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return initial;
    return dialog.GetColourData().GetColour();
}
