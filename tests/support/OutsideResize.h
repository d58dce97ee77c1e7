// Test support: a window resized from outside the program, as a window manager or a screen's change does.
#pragma once
#include <wx/string.h>

// Asks the X server to give the top-level window with this title the size given.
// The toolkit learns of it only from the server, and lays the window out during its
// own size allocation, as it does when a window manager sizes a window. Under a
// window manager the request goes through the manager, as a user's drag of the
// window's edge does. Whether such a window was found.
bool ResizeFromOutside(const wxString& title, int width, int height);
