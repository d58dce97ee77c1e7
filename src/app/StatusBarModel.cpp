// The status bar's fields and the texts the heartbeat timer puts into them.
#include "app/StatusBarModel.h"

#include "receiver/ConnectionStatusText.h"
#include "receiver/zrUsbReader.h"

wxString TrackingStatusText(int positioned, int total, bool sharingEnabled, int networkCount, int sharingProgress)
{
    wxString text = wxString::Format("Tracking %d of %d Detected Aircraft", positioned, total);
    if (sharingEnabled)
    {
        text += wxString::Format(" (%d Network", networkCount);
        if (sharingProgress != 0)
            text += wxString::Format(" %d%%", sharingProgress);
        text += ")";
    }
    return text;
}

wxString WidestStatusText(int field)
{
    switch (field)
    {
    case 0: return TrackingStatusText(8888, 8888, true, 8888, 100);
    case 2: return ConnectionStatusText(FormatPortName(kHighestComPort), 1);
    default: return wxString();
    }
}

std::array<int, kStatusFieldCount> FitStatusWidths(const std::array<int, kStatusFieldCount>& wanted, int available)
{
    long fixed = 0;
    for (int width : wanted)
        fixed += width > 0 ? width : 0;
    if (available <= 0 || fixed <= available)
        return wanted;
    std::array<int, kStatusFieldCount> widths{};
    for (size_t field = 0; field < wanted.size(); ++field)
        widths[field] = wanted[field] > 0 ? static_cast<int>(wanted[field] * static_cast<long>(available) / fixed) : 0;
    return widths;
}
