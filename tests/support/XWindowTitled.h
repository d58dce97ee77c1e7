// Test support: a window found on the X server by its title, as a window manager or another program sees it.
#pragma once
#include <X11/Xlib.h>

#include <string>

// The window with the title: `window` itself or one below it, down to `depth` levels
// (a window manager's frame holds the program's window); 0 when none has it.
Window WindowTitled(Display* display, Window window, const std::string& title, int depth);
