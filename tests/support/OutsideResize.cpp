// Test support: a window resized from outside the program, as a window manager or a screen's change does.
#include "support/OutsideResize.h"

#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{

// The first of the root window's children with this name; 0 when none has it.
Window TopLevelNamed(Display* display, const wxString& title)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
    {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name)
        {
            if (wxString::FromUTF8(name) == title)
                found = children[i];
            XFree(name);
        }
    }
    if (children)
        XFree(children);
    return found;
}

} // namespace

bool ResizeFromOutside(const wxString& title, int width, int height)
{
    Display* display = wxGetX11Display();
    if (!display || width <= 0 || height <= 0)
        return false;
    const Window window = TopLevelNamed(display, title);
    if (!window)
        return false;
    XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display, False);
    return true;
}
