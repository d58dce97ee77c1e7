// WorkAreaFit: the size and place of a dialog within the work area of its display, from what it holds and the least it can take.
#include "model/WorkAreaFit.h"

#include <algorithm>

WorkAreaFit WorkAreaFit::For(const Rect& workArea, Size frame, Size client, Size least, int atX, int atY, int scrollBar)
{
    const Size room{std::max(0, workArea.width - frame.width), std::max(0, workArea.height - frame.height)};
    const bool scrollsAcross = least.width > room.width;
    const bool scrollsDown = least.height > room.height;
    // A scroll bar along one side takes room from the other direction.
    Size wanted = client;
    if (scrollsDown)
        wanted.width += scrollBar;
    if (scrollsAcross)
        wanted.height += scrollBar;

    WorkAreaFit fit;
    fit.m_scrolls = scrollsAcross || scrollsDown;
    fit.m_client = fit.m_scrolls ? wanted : client;
    fit.m_client.width = std::min(fit.m_client.width, room.width);
    fit.m_client.height = std::min(fit.m_client.height, room.height);
    const int outerWidth = fit.m_client.width + frame.width;
    const int outerHeight = fit.m_client.height + frame.height;
    fit.m_x = std::max(workArea.x, std::min(atX, workArea.x + workArea.width - outerWidth));
    fit.m_y = std::max(workArea.y, std::min(atY, workArea.y + workArea.height - outerHeight));
    return fit;
}
