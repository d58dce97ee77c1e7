// A button that a settings page only enables and disables; it holds no value.
#include "settings/ui/ButtonControl.h"

#include <wx/window.h>

void ButtonControl::Enable(bool enable)
{
    m_button->Enable(enable);
}
