// AlertNoticeLayout: the alert notice's size, its three lines and where it stands on the display, from what its texts need.
#pragma once

// The notice is 200 x 70 with lines 20 pixels high at 5, 25 and 45, its right edge 51
// pixels from the display's right edge and its bottom edge 101 from its bottom, as long
// as its texts fit. Texts in a larger font (a display scaled by two, a desktop's large
// text) make the lines higher and the notice wider and higher, the margins around them
// and its place beside the display's corner staying: no line is cut.
struct AlertNoticeLayout
{
    static constexpr int kLines = 3;

    int m_width = 0;
    int m_height = 0;
    int m_lineHeight = 0;
    int m_lineTops[kLines] = {};

    // For lines whose texts need textHeight and, the widest, textWidth pixels.
    static AlertNoticeLayout For(int textHeight, int textWidth);
    // The notice's top-left corner on a display whose full rectangle (the taskbar area
    // included) is given.
    void Position(int displayX, int displayY, int displayWidth, int displayHeight, int& x, int& y) const;
};
