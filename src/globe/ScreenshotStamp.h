// ScreenshotStamp: the three lines of text stamped on every globe screenshot, with where each goes.
#pragma once
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

struct StampLine
{
    wxString text;
    int x;
    int y; // from the top of the picture
};

// The title at (10, 8), "Taken at" with the local time and date at (10, 21), and
// "Not for navigation" 18 pixels above the bottom of a picture of the height.
std::vector<StampLine> ScreenshotStampLines(int pictureHeight, const wxDateTime& takenAt);
