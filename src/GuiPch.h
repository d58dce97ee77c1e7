// Precompiled header of the window code.
#pragma once
#include "CorePch.h"
#include <wx/wx.h>
#include <wx/aui/aui.h>
#include <wx/grid.h>
#include <wx/glcanvas.h>
#include <wx/html/htmlwin.h>
