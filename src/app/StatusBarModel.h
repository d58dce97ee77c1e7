// The status bar's fields and the texts the heartbeat timer puts into them.
#pragma once
#include <wx/string.h>

#include <array>

constexpr int kStatusFieldCount = 3;
// Field widths in pixels; -1 takes the remaining width. The fixed fields grow when the
// desktop's font needs more for WidestStatusText.
constexpr int kStatusFieldWidths[kStatusFieldCount] = {300, -1, 300};

// Field 0: "Tracking %d of %d Detected Aircraft", with " (%d Network[ %d%%])" when sharing is on.
wxString TrackingStatusText(int positioned, int total, bool sharingEnabled, int networkCount, int sharingProgress);
// Field 2: the receiver connection (ConnectionStatusText).

// The widest text a fixed-width field shows in practice, to size the field for the
// desktop's font: field 0 with four-digit counts, sharing on and a download under way;
// field 2 connected on the highest port the program probes, in Fixed Site mode. Empty
// for the middle field, which takes what is left.
wxString WidestStatusText(int field);

// The fields' widths for a bar with `available` pixels for its fields: as wanted while
// the fixed fields fit. Otherwise a variable field gets nothing and each fixed one what
// its present text needs (`needed`, at most what it wants); what is left is shared in
// proportion to what each still wants, and when even the texts do not fit, the bar is
// shared in proportion to them. So every field ends inside the bar (a cut text is
// then shown with an ellipsis) rather than the last ones past its end. Wanted as given
// when nothing is available yet (a bar not laid out).
std::array<int, kStatusFieldCount> FitStatusWidths(const std::array<int, kStatusFieldCount>& wanted,
                                                   const std::array<int, kStatusFieldCount>& needed, int available);
