// LayoutScaleForFont: how much a pixel layout drawn for a small Windows dialog font grows for the font a window's controls are drawn with.
#pragma once
#include "settings/SettingsLayoutScale.h"

class wxWindow;

// Measured on the window with the desktop's dialog font.
SettingsLayoutScale LayoutScaleForFont(wxWindow* window);
