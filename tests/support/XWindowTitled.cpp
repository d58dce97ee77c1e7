// Test support: a window found on the X server by its title, as a window manager or another program sees it.
#include "support/XWindowTitled.h"

// Finds a window by its exact title and measures the top-level window around it. FrameOnScreen
// opens its own display connection and has WindowTitled search each viewable child of the root
// depth-first. The first match ends the search.
Window WindowTitled(Display* display, Window window, const std::string& title, int depth)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name)
    {
        // Compared before XFree, because the name is Xlib's memory.
        const bool same = title == name;
        XFree(name);
        if (same)
            return window;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    // At depth 0 only the window itself is checked; each level down passes one less.
    if (depth > 0 && XQueryTree(display, window, &root, &parent, &children, &count))
    {
        for (unsigned int i = 0; i < count && !found; ++i)
            found = WindowTitled(display, children[i], title, depth - 1);
        if (children)
            XFree(children);
    }
    return found;
}

wxRect FrameOnScreen(const std::string& title)
{
    ::Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    wxRect frame;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
    {
        // The manager's frames are the root window's children; the topmost first.
        for (unsigned int i = count; i-- > 0 && frame.IsEmpty();)
        {
            XWindowAttributes attributes{};
            // Unmapped windows are skipped before the costlier title search. X's width leaves out
            // the border, so both sides are added: 300 with a border of 2 gives 304.
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                WindowTitled(display, children[i], title, 3) != 0)
                frame = wxRect(attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                               attributes.height + 2 * attributes.border_width);
        }
        if (children)
            XFree(children);
    }
    XCloseDisplay(display);
    return frame;
}
