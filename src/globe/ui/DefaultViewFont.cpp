// DefaultViewFont: the program-wide texture font of the globe's labels, and drawing a text with it at a window position.
#include "globe/ui/DefaultViewFont.h"

#include <wx/msgdlg.h>

#include <FTGL/ftgl.h>
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "globe/LabelLines.h"
#include "log/ProgramEnd.h"
#include "log/ProgramLog.h"

FTFont* DefaultViewFont = nullptr;

namespace
{

bool g_fontPrepared = false;
unsigned int g_faceSize = 0; // the size set last; 0 before the first
bool g_fontErrorShown = false;
std::string g_fontPath;

} // namespace

void LoadDefaultViewFont(const char* path)
{
    DestroyDefaultViewFont();
    DefaultViewFont = new FTTextureFont(path);
    g_fontPath = path;
}

const char* DefaultViewFontPath()
{
    return g_fontPath.c_str();
}

void DestroyDefaultViewFont()
{
    delete DefaultViewFont;
    DefaultViewFont = nullptr;
    g_fontPath.clear();
    g_fontPrepared = false;
    g_faceSize = 0;
    g_fontErrorShown = false;
}

unsigned int DefaultViewFontSizeFor(double pixelScale)
{
    const long size = std::lround(kDefaultViewFontSize * (pixelScale > 0 ? pixelScale : 1.0));
    return static_cast<unsigned int>(std::clamp(size, 1L, 16L * kDefaultViewFontSize));
}

bool PrepareDefaultViewFont(unsigned int size)
{
    if (!DefaultViewFont)
        return false;
    if (DefaultViewFont->Error() != 0)
    {
        if (!g_fontErrorShown)
        {
            g_fontErrorShown = true;
            const wxString text = "Font error exiting!";
            LogMessage(text);
            wxMessageBox(text, "Message", wxOK | wxCENTRE, nullptr);
            // Closes the flight log and saves the settings first; returns only where a
            // test stands in for the end.
            EndProgram(1);
        }
        return false;
    }
    if (!g_fontPrepared)
    {
        g_fontPrepared = true;
        DefaultViewFont->UseDisplayList(true);
    }
    // A window moved to a display of another scale asks for another size.
    if (size != g_faceSize)
    {
        g_faceSize = size;
        DefaultViewFont->FaceSize(size, 72);
    }
    return true;
}

int DefaultViewFontLineSpacing()
{
    return DefaultViewFont ? LabelLineHeight(DefaultViewFont->LineHeight()) : 0;
}

void DrawScreenText(const wxString& text, float x, float y, const wxColour& colour, double pixelScale)
{
    if (!DefaultViewFont || !g_fontPrepared)
        return;
    glColor3d(colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0);
    const int spacing = DefaultViewFontLineSpacing();
    const std::vector<wxString> lines = LabelLinesBottomUp(text);
    for (size_t k = 0; k < lines.size(); ++k)
    {
        if (lines[k].empty())
            continue;
        DefaultViewFont->Render(lines[k].wc_str(), -1, FTPoint(ScreenTextLineX(x, pixelScale), ScreenTextLineY(y, k, spacing), 0),
                                FTPoint(0, 0, 0), FTGL::RENDER_ALL);
    }
}
