// ScreenshotStamp: the three lines of text stamped on every globe screenshot, with where each goes.
#include "globe/ScreenshotStamp.h"

std::vector<StampLine> ScreenshotStampLines(int pictureHeight, const wxDateTime& takenAt)
{
    return {
        {"Velmar Nordvane : Skyloom 3D", 10, 8},
        {takenAt.Format("Taken at %X %x"), 10, 21},
        {"Not for navigation", 10, pictureHeight - 18},
    };
}
