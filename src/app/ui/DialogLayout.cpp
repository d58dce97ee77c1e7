// DialogLayout: a small dialog's pixel layout, drawn for a small Windows dialog font, placed for the desktop's font.
#include "app/ui/DialogLayout.h"

#include <wx/window.h>

#include <algorithm>

void DialogLayout::WidenToFit(wxWindow* control)
{
    const wxSize size = control->GetSize();
    control->SetSize(std::max(size.x, control->GetBestSize().x), size.y);
}
