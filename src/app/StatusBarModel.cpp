// The status bar's fields and the texts the heartbeat timer puts into them.
#include "app/StatusBarModel.h"

#include <algorithm>

#include "receiver/ConnectionStatusText.h"
#include "receiver/zrUsbReader.h"

// Builds the status bar's texts and fits its fields to the space the bar has. WidestStatusText
// runs extreme values through the same formatters that produce the live texts, so a change of
// wording also changes the text that is measured. FitStatusWidths is pure arithmetic on wanted,
// needed and available pixels; nothing here keeps state between calls.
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

std::array<int, kStatusFieldCount> FitStatusWidths(const std::array<int, kStatusFieldCount>& wanted,
                                                   const std::array<int, kStatusFieldCount>& needed, int available)
{
    long wantedSum = 0;
    std::array<long, kStatusFieldCount> base{};
    long baseSum = 0;
    for (size_t field = 0; field < wanted.size(); ++field)
    {
        if (wanted[field] <= 0)
            continue;
        wantedSum += wanted[field];
        // A text wider than its field counts only as the wanted width.
        base[field] = std::clamp<long>(needed[field], 0, wanted[field]);
        baseSum += base[field];
    }
    if (available <= 0 || wantedSum <= available)
        return wanted;
    std::array<int, kStatusFieldCount> widths{};
    for (size_t field = 0; field < wanted.size(); ++field)
    {
        if (wanted[field] <= 0)
            continue;
        // Wanted 300, -1, 300, needed 200, 0, 100 and 500 available give 266, 0 and 233: the 200
        // pixels left are shared by the unmet 100 and 200, rounded down. With 150 available the
        // texts get 100 and 50.
        if (baseSum >= available)
            widths[field] = static_cast<int>(base[field] * available / baseSum);
        else // the rest wanted is more than what is left, as the wanted widths do not fit
            widths[field] =
                static_cast<int>(base[field] + (available - baseSum) * (wanted[field] - base[field]) / (wantedSum - baseSum));
    }
    return widths;
}
