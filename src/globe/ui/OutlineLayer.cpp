// OutlineLayer: the coastline outlines, read at start and on request, laid out once in a vertex array at the height they need, drawn where they can show.
#include "globe/ui/OutlineLayer.h"

#include <wx/progdlg.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include "config/GlobalConfig.h"
#include "globe/GlobeCamera.h"
#include "globe/GlobeSphere.h"
#include "globe/OutlineStrips.h"
#include "globe/ViewCulling.h"
#include "globe/ui/GlMatrices.h"

namespace
{
// The dialog is redrawn at most this often (ms) unless its value changes, so that a
// file of millions of records does not spend its time in the event loop.
constexpr long kProgressPause = 50;

// Without a configuration this gives an empty list, so callers can loop over it without a check;
// being static, it outlives the returned reference.
const OutlineEntryArray& Entries()
{
    static const OutlineEntryArray none;
    return g_globalConfig ? g_globalConfig->m_outlines : none;
}
} // namespace

// Reads the files without a progress dialog, unlike Reload.
OutlineLayer::OutlineLayer()
{
    m_outlineSet.LoadOutlines(Entries());
}

OutlineLayer::~OutlineLayer() = default;

void OutlineLayer::Update(const GlobeFrameContext&)
{
    if (g_globalConfig && g_globalConfig->m_reloadOutlines)
    {
        // Cleared before loading, since the progress dialog processes events: a request made
        // meanwhile stays set for the next Update, and an Update called from within does not start
        // a second load.
        g_globalConfig->m_reloadOutlines = false;
        Reload();
    }
}

void OutlineLayer::Reload()
{
    // Held in a member because it stays open after this method returns, until the end of the next
    // Draw, which lays out the new outlines.
    m_progress = std::make_unique<wxProgressDialog>(
        "Loading Outline files", "Your selected outline files are bieng initialised.", 100, nullptr, wxPD_APP_MODAL);
    // No percentage equals -1, so the first report is shown at once.
    int shown = -1;
    wxLongLong shownAt = 0;
    m_outlineSet.LoadOutlines(Entries(), [&](int percent, const wxString& message) {
        const wxLongLong now = wxGetLocalTimeMillis();
        // A repeated 40 per cent after 20 ms is passed over, after 60 ms it is shown; 41 per cent
        // is shown at once.
        if (percent == shown && now - shownAt < kProgressPause)
            return;
        shown = percent;
        shownAt = now;
        // Update lets the framework process pending events.
        m_progress->Update(percent, message);
    });
    // Makes the next Draw lay out the vertices again even at an unchanged level.
    m_listStale = true;
}

// Styles are copied in the order of the entries, so that a run's outline number finds its colour
// and width. A change to an entry's colour or thickness therefore shows only after the next
// Compile.
void OutlineLayer::Compile(double radius)
{
    m_geometry = BuildOutlineGeometry(BuildOutlineStrips(m_outlineSet, radius));
    const OutlineEntryArray& entries = Entries();
    m_styles.clear();
    for (size_t k = 0; k < entries.GetCount(); ++k)
        m_styles.push_back(OutlineStyle{entries[k].m_colour, entries[k].m_thickness});
    m_listStale = false;
}

void OutlineLayer::Draw(const GlobeFrameContext& frame)
{
    m_verticesDrawn = 0;
    glPushMatrix();
    glDisable(GL_TEXTURE_2D);
    if (g_globalConfig && g_globalConfig->Outlines)
    {
        const int level = OutlineLevel(frame.m_camera->Height());
        // The level is added to the globe's radius to raise the lines above the surface, so the
        // vertices hold for one level only and are kept while it stays the same.
        if (level != m_outlineLevel || m_listStale)
        {
            Compile(frame.m_globe->m_radius + level);
            m_outlineLevel = level;
        }
        const GlMatrices matrices = GlMatrices::Current();
        const ViewCulling view(matrices.modelview, matrices.projection, frame.m_globe->m_radius,
                               frame.m_globe->m_closed);
        VisibleOutlineRuns(m_geometry, view, m_runs);
        if (!m_runs.empty())
        {
            glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
            glEnableClientState(GL_VERTEX_ARRAY);
            glVertexPointer(3, GL_FLOAT, 0, m_geometry.vertices.data());
            // A value no drawn run can have, so the first run sets its colour and width.
            size_t current = SIZE_MAX;
            for (const OutlineRun& run : m_runs)
            {
                // The entries may have become fewer since the files were loaded; a run without a
                // style is left out.
                if (run.outline >= m_styles.size())
                    continue;
                // Neighbouring runs of one outline share a single change of colour and width.
                if (run.outline != current)
                {
                    const OutlineStyle& style = m_styles[run.outline];
                    glColor3f(style.colour.Red() / 255.0f, style.colour.Green() / 255.0f,
                              style.colour.Blue() / 255.0f);
                    glLineWidth(style.width);
                    current = run.outline;
                }
                glDrawArrays(GL_LINE_STRIP, run.first, run.count);
                m_verticesDrawn += static_cast<size_t>(run.count);
            }
            glPopClientAttrib();
        }
    }
    glPopMatrix();
    // Closes the dialog Reload opened, also when outlines are switched off; without one it does
    // nothing.
    m_progress.reset();
}
