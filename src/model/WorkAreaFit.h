// WorkAreaFit: the size and place of a dialog within the work area of its display, from what it holds and the least it can take.
#pragma once

// Sizes are a dialog's client area (what it holds); its frame is what a window manager
// adds around it. All in the display's pixels.
struct WorkAreaFit
{
    struct Rect
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    struct Size
    {
        int width = 0;
        int height = 0;
    };

    // The client area the dialog gets: what it holds, as far as the work area has room.
    Size m_client;
    // Whether its controls go into a scrolled page: their least size has no room.
    bool m_scrolls = false;
    // Where its frame's top-left corner goes: where it stood, moved into the work area.
    int m_x = 0;
    int m_y = 0;

    // For a dialog at `at` (its frame's corner) that holds `client` and takes `least` at
    // the least (no more than `client`), inside a frame of `frame`. A scrolled page shows
    // a scroll bar `scrollBar` thick across each direction that scrolls, where there is room.
    static WorkAreaFit For(const Rect& workArea, Size frame, Size client, Size least, int atX, int atY, int scrollBar);
};
