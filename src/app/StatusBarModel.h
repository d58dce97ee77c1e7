// The status bar's fields and the texts the heartbeat timer puts into them.
#pragma once
#include <wx/string.h>

constexpr int kStatusFieldCount = 3;
// Field widths in pixels; -1 takes the remaining width.
constexpr int kStatusFieldWidths[kStatusFieldCount] = {300, -1, 300};

// Field 0: "Tracking %d of %d Detected Aircraft", with " (%d Network[ %d%%])" when sharing is on.
wxString TrackingStatusText(int positioned, int total, bool sharingEnabled, int networkCount, int sharingProgress);
// Field 2: the receiver connection (ConnectionStatusText).
