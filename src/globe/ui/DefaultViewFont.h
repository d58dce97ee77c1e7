// DefaultViewFont: the program-wide texture font of the globe's labels, and drawing a text with it at a window position.
#pragma once
#include <wx/colour.h>
#include <wx/string.h>

class FTFont;

// Made once at start-up, before the framework starts (it needs no window), and
// destroyed at program exit. Null until made: a process that never makes it (a
// test of the view, a benchmark) draws no label text.
extern FTFont* DefaultViewFont;

// The label font's file, relative to the working directory.
inline constexpr const char* kDefaultViewFontPath = "fonts/DroidSansMono.ttf";
// Its face size: 12 points at 72 dpi, so 12 pixels.
inline constexpr unsigned int kDefaultViewFontSize = 12;

// The face size for a viewport of pixelScale pixels per window pixel (2 on a display
// scaled by two), so that the labels keep their size beside the window's texts.
unsigned int DefaultViewFontSizeFor(double pixelScale);

// Makes the font from the file (replacing one made before). A file that cannot be
// read is not noticed here: the font then reports an error, and the first frame
// that draws labels ends the program (see PrepareDefaultViewFont).
void LoadDefaultViewFont(const char* path = kDefaultViewFontPath);
// Destroys the font; nothing when there is none.
void DestroyDefaultViewFont();
// The file the font was made from; empty when there is no font.
const char* DefaultViewFontPath();

// Before drawing text in a frame. False when there is no font to draw with. A font
// that reports an error shows "Font error exiting!" and ends the program with exit
// code 1 (flight log closed, settings saved), once; where a test stands in for the
// end, it returns false. The first good call switches the font's display lists on;
// every call sets the face size (points at 72 dpi) when it was another.
bool PrepareDefaultViewFont(unsigned int size = kDefaultViewFontSize);

// The distance between two lines of label text, pixels; needs a prepared font.
int DefaultViewFontLineSpacing();

// Draws a text, possibly of several lines, with its last line at the window position
// (origin bottom left) and each earlier line one line height higher, in the 2-D
// overlay: each line starts 3 window pixels right of the position. Needs a prepared
// font; without one it draws nothing.
void DrawScreenText(const wxString& text, float x, float y, const wxColour& colour, double pixelScale = 1.0);

// Where DrawScreenText puts line k (0 the bottom line) of a text at a position.
inline float ScreenTextLineX(float x, double pixelScale = 1.0)
{
    return x + static_cast<float>(3 * pixelScale);
}
inline float ScreenTextLineY(float y, size_t k, int lineSpacing)
{
    return y + static_cast<float>(k) * lineSpacing;
}
