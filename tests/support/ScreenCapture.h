// Test support: the pixels the X server shows in a part of the screen.
#pragma once
#include <wx/gdicmn.h>
#include <wx/image.h>

// Read from the server after everything the program drew has reached it. (The
// toolkit's own screen context can hand back what it read earlier.) An invalid
// image when the area is empty or off the screen.
wxImage CaptureScreen(const wxRect& area);
