// Window test support: the pixels of a window's client area, read from the X server.
#include "support/WindowEvents.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The position of a mask's lowest bit and its width, to scale a channel to 8 bits.
int ChannelValue(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask & 1ul)) {
        mask >>= 1;
        ++shift;
    }
    const unsigned long value = (pixel >> shift) & mask;
    return static_cast<int>(value * 255 / mask);
}

} // namespace

// The framework's screen device context keeps the pixels of its first read on this
// toolkit, so a second capture of the same window would show the first one again;
// a connection of our own to the display reads what the server shows now.
wxImage CaptureWindow(wxWindow* window)
{
    window->Update();
    const wxSize size = window->GetClientSize();
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    wxImage image(std::max(1, size.x), std::max(1, size.y));
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return image;
    const int screen = DefaultScreen(display);
    const int width = std::min(size.x, DisplayWidth(display, screen) - origin.x);
    const int height = std::min(size.y, DisplayHeight(display, screen) - origin.y);
    if (width > 0 && height > 0 && origin.x >= 0 && origin.y >= 0) {
        XImage* pixels = XGetImage(display, RootWindow(display, screen), origin.x, origin.y,
                                   static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (pixels) {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const unsigned long pixel = XGetPixel(pixels, x, y);
                    image.SetRGB(x, y, static_cast<unsigned char>(ChannelValue(pixel, pixels->red_mask)),
                                 static_cast<unsigned char>(ChannelValue(pixel, pixels->green_mask)),
                                 static_cast<unsigned char>(ChannelValue(pixel, pixels->blue_mask)));
                }
            XDestroyImage(pixels);
        }
    }
    XCloseDisplay(display);
    return image;
}
