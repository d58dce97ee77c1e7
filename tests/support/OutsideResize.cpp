// Test support: a window resized from outside the program, as a window manager or a screen's change does.
#include "support/OutsideResize.h"

#include <wx/utils.h>

#include "support/XWindowTitled.h"

bool ResizeFromOutside(const wxString& title, int width, int height)
{
    Display* display = wxGetX11Display();
    if (!display || width <= 0 || height <= 0)
        return false;
    // Without a window manager the program's window is one of the root window's
    // children; a manager's frame holds it a level or two further down, and the manager
    // gives the window the size asked for as far as the window's size hints allow.
    const Window window = WindowTitled(display, DefaultRootWindow(display), title.utf8_string(), 3);
    if (!window)
        return false;
    XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display, False);
    return true;
}
