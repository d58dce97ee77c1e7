// AlertNoticeLayout: the alert notice's size, its three lines and where it stands on the display, from what its texts need.
#include "model/AlertNoticeLayout.h"

#include <algorithm>

namespace
{

constexpr int kLeastWidth = 200;
constexpr int kLeastLineHeight = 20;
// Above the first line and below the last.
constexpr int kMargin = 5;
// Room beside the widest text, so that a centred line does not touch the edges.
constexpr int kTextSides = 8;
// From the notice's right and bottom edges to the display's.
constexpr int kFromRight = 51;
constexpr int kFromBottom = 101;

} // namespace

AlertNoticeLayout AlertNoticeLayout::For(int textHeight, int textWidth)
{
    AlertNoticeLayout layout;
    layout.m_lineHeight = std::max(kLeastLineHeight, textHeight);
    layout.m_width = std::max(kLeastWidth, textWidth + kTextSides);
    for (int i = 0; i < kLines; ++i)
        layout.m_lineTops[i] = kMargin + i * layout.m_lineHeight;
    layout.m_height = 2 * kMargin + kLines * layout.m_lineHeight;
    return layout;
}

void AlertNoticeLayout::Position(int displayX, int displayY, int displayWidth, int displayHeight, int& x, int& y) const
{
    x = displayX + displayWidth - kFromRight - m_width;
    y = displayY + displayHeight - kFromBottom - m_height;
}
