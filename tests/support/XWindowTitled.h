// Test support: a window found on the X server by its title, as a window manager or another program sees it.
#pragma once
// Before X11's headers: their macros clash with names in the framework's.
#include <wx/gdicmn.h>

#include <X11/Xlib.h>

#include <string>

// The window with the title: `window` itself or one below it, down to `depth` levels
// (a window manager's frame holds the program's window); 0 when none has it.
Window WindowTitled(Display* display, Window window, const std::string& title, int depth);

// Where the shown top-level window with the title stands on the screen ($DISPLAY), its
// window manager's frame included, in the server's pixels: what the user sees, asked
// of the X server, not what the toolkit believes it asked for. Empty when no such
// window is shown.
wxRect FrameOnScreen(const std::string& title);
