// DefaultViewFont: the program-wide texture font of the globe's labels, and drawing a text with it at a window position.
#include "globe/ui/DefaultViewFont.h"

#include <wx/msgdlg.h>

#include <FTGL/ftgl.h>
#include <GL/gl.h>

#include "globe/LabelLines.h"
#include "log/ProgramLog.h"
#include "receiver/ReceiverHooks.h"

FTFont* DefaultViewFont = nullptr;

namespace {

bool g_fontPrepared = false;
bool g_fontErrorShown = false;

} // namespace

void LoadDefaultViewFont(const char* path)
{
    DestroyDefaultViewFont();
    DefaultViewFont = new FTTextureFont(path);
}

void DestroyDefaultViewFont()
{
    delete DefaultViewFont;
    DefaultViewFont = nullptr;
    g_fontPrepared = false;
    g_fontErrorShown = false;
}

bool PrepareDefaultViewFont()
{
    if (!DefaultViewFont)
        return false;
    if (DefaultViewFont->Error() != 0) {
        if (!g_fontErrorShown) {
            g_fontErrorShown = true;
            const wxString text = "Font error exiting!";
            LogMessage(text);
            wxMessageBox(text, "Message", wxOK | wxCENTRE, nullptr);
            // Closes the flight log and saves the settings first; returns only where a
            // test stands in for the end.
            EndProgramThroughHook(1);
        }
        return false;
    }
    if (!g_fontPrepared) {
        g_fontPrepared = true;
        DefaultViewFont->FaceSize(12, 72);
        DefaultViewFont->UseDisplayList(true);
    }
    return true;
}

void DrawScreenText(const wxString& text, float x, float y, const wxColour& colour)
{
    if (!DefaultViewFont || !g_fontPrepared)
        return;
    glColor3d(colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0);
    const int lineHeight = LabelLineHeight(DefaultViewFont->LineHeight());
    const std::vector<wxString> lines = LabelLinesBottomUp(text);
    for (size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].empty())
            continue;
        DefaultViewFont->Render(lines[k].wc_str(), -1, FTPoint(x + 3, y + static_cast<float>(k) * lineHeight, 0),
                                FTPoint(0, 0, 0), FTGL::RENDER_ALL);
    }
}
