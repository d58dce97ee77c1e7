// Test support: the pixels the X server shows in a part of the screen.
#include "support/ScreenCapture.h"

#include <wx/utils.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

// Flushes the toolkit's own X connection, accepts the area only if it lies wholly on the root
// window, then copies it from the server and converts each pixel to 8-bit RGB. A step that fails
// returns an invalid image.
wxImage CaptureScreen(const wxRect& area)
{
    Display* display = wxGetX11Display();
    if (!display || area.IsEmpty())
        return wxImage();
    XSync(display, False);
    const Window root = DefaultRootWindow(display);
    XWindowAttributes screen;
    if (!XGetWindowAttributes(display, root, &screen))
        return wxImage();
    const wxRect shown = area.Intersect(wxRect(0, 0, screen.width, screen.height));
    // A partly visible area is refused as well: XGetImage past the root window's edge raises a
    // BadMatch error, which Xlib's default handler answers by ending the process.
    if (shown != area)
        return wxImage();
    XImage* pixels = XGetImage(display, root, area.x, area.y, static_cast<unsigned>(area.width),
                               static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!pixels)
        return wxImage();
    // Channel masks of a true-colour screen (the tests' screens are 24-bit).
    auto channel = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0)
            return static_cast<unsigned char>(0);
        while ((mask & 1) == 0)
        {
            mask >>= 1;
            pixel >>= 1;
        }
        // Scales any mask width to 0-255: a five-bit channel has mask 31 here, so 31 gives 255 and
        // 16 gives 131.
        return static_cast<unsigned char>((pixel & mask) * 255 / mask);
    };
    wxImage image(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
        {
            const unsigned long pixel = XGetPixel(pixels, x, y);
            image.SetRGB(x, y, channel(pixel, pixels->red_mask), channel(pixel, pixels->green_mask),
                         channel(pixel, pixels->blue_mask));
        }
    XDestroyImage(pixels);
    return image;
}
