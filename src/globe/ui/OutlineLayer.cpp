// OutlineLayer: the coastline outlines, read at start and on request, compiled into a display list at the height they need.
#include "globe/ui/OutlineLayer.h"

#include <wx/progdlg.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include "config/GlobalConfig.h"
#include "globe/GlobeCamera.h"
#include "globe/GlobeSphere.h"
#include "globe/OutlineStrips.h"

namespace
{
// The dialog is redrawn at most this often (ms) unless its value changes, so that a
// file of millions of records does not spend its time in the event loop.
constexpr long kProgressPause = 50;

const OutlineEntryArray& Entries()
{
    static const OutlineEntryArray none;
    return g_globalConfig ? g_globalConfig->m_outlines : none;
}
} // namespace

OutlineLayer::OutlineLayer()
{
    m_outlineSet.LoadOutlines(Entries());
}

OutlineLayer::~OutlineLayer()
{
    if (m_outlineList != 0)
        glDeleteLists(m_outlineList, 1);
}

void OutlineLayer::SetUp(const GlobeFrameContext&)
{
    m_outlineList = glGenLists(1);
}

void OutlineLayer::Update(const GlobeFrameContext&)
{
    if (g_globalConfig && g_globalConfig->m_reloadOutlines)
    {
        g_globalConfig->m_reloadOutlines = false;
        Reload();
    }
}

void OutlineLayer::Reload()
{
    m_progress = std::make_unique<wxProgressDialog>(
        "Loading Outline files", "Your selected outline files are bieng initialised.", 100, nullptr, wxPD_APP_MODAL);
    int shown = -1;
    wxLongLong shownAt = 0;
    m_outlineSet.LoadOutlines(Entries(), [&](int percent, const wxString& message) {
        const wxLongLong now = wxGetLocalTimeMillis();
        if (percent == shown && now - shownAt < kProgressPause)
            return;
        shown = percent;
        shownAt = now;
        // Update lets the framework process pending events.
        m_progress->Update(percent, message);
    });
    m_listStale = true;
}

void OutlineLayer::Compile(double radius)
{
    glNewList(m_outlineList, GL_COMPILE);
    glPushMatrix();
    const OutlineEntryArray& entries = Entries();
    size_t current = SIZE_MAX;
    for (const OutlineStrip& strip : BuildOutlineStrips(m_outlineSet, radius))
    {
        if (strip.outline != current && strip.outline < entries.GetCount())
        {
            const OutlineEntry& entry = entries[strip.outline];
            glColor3f(entry.m_colour.Red() / 255.0f, entry.m_colour.Green() / 255.0f, entry.m_colour.Blue() / 255.0f);
            glLineWidth(entry.m_thickness);
        }
        current = strip.outline;
        glBegin(GL_LINE_STRIP);
        for (const GlobePoint& v : strip.vertices)
            glVertex3d(v.x, v.y, v.z);
        glEnd();
    }
    glPopMatrix();
    glEndList();
    m_listStale = false;
}

void OutlineLayer::Draw(const GlobeFrameContext& frame)
{
    glPushMatrix();
    glDisable(GL_TEXTURE_2D);
    if (g_globalConfig && g_globalConfig->Outlines && m_outlineList != 0)
    {
        const int level = OutlineLevel(frame.m_camera->Height());
        if (level != m_outlineLevel || m_listStale)
        {
            Compile(frame.m_globe->m_radius + level);
            m_outlineLevel = level;
        }
        glCallList(m_outlineList);
    }
    glPopMatrix();
    m_progress.reset();
}
