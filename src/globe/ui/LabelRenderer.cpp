// LabelRenderer: the frame's queue of texts anchored in the model, tested for visibility, projected and drawn upright in screen space.
#include "globe/ui/LabelRenderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "globe/GlobeCamera.h"
#include "globe/ui/DefaultViewFont.h"
#include "globe/ui/OcclusionExtensions.h"

namespace {

struct Projection
{
    GLdouble modelview[16];
    GLdouble projection[16];
    GLint viewport[4];

    Projection()
    {
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    bool Project(const GlobePoint& p, GLdouble& x, GLdouble& y, GLdouble& z) const
    {
        return gluProject(p.x, p.y, p.z, modelview, projection, viewport, &x, &y, &z) == GL_TRUE;
    }
};

} // namespace

LabelRenderer::~LabelRenderer()
{
    if (!m_queries.empty() && g_glDeleteQueriesARB)
        g_glDeleteQueriesARB(static_cast<GLsizei>(m_queries.size()), m_queries.data());
}

void LabelRenderer::AddLabel(const wxString& text, double x, double y, double z, const wxColour& colour)
{
    auto label = std::make_unique<QueuedLabel>();
    label->text = text;
    label->anchor = GlobePoint{x, y, z};
    label->colour = colour;
    m_labels.push_back(std::move(label));
}

void LabelRenderer::ProjectLabels(const GlobeCamera& camera)
{
    if (m_labels.empty())
        return;
    if (g_arbOcclusionAvailable)
        TestWithQueries();
    else
        TestWithDepth(camera);

    const Projection projection;
    for (const auto& label : m_labels) {
        if (!label->visible)
            continue;
        GLdouble x = 0, y = 0, z = 0;
        if (!projection.Project(label->anchor, x, y, z) || z > 1.0) {
            label->screenX = -1;
            label->screenY = -1;
            continue;
        }
        label->screenX = static_cast<int32_t>(x);
        label->screenY = static_cast<int32_t>(y);
    }
}

void LabelRenderer::TestWithQueries()
{
    if (m_queries.size() < m_labels.size()) {
        const size_t have = m_queries.size();
        m_queries.resize(m_labels.size());
        g_glGenQueriesARB(static_cast<GLsizei>(m_labels.size() - have), m_queries.data() + have);
    }
    // One single-pixel point per anchor, against the depth drawn so far.
    glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT);
    glDisable(GL_POINT_SMOOTH);
    glDisable(GL_TEXTURE_2D);
    glPointSize(1.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    for (size_t i = 0; i < m_labels.size(); ++i) {
        const GlobePoint& a = m_labels[i]->anchor;
        g_glBeginQueryARB(GL_SAMPLES_PASSED_ARB, m_queries[i]);
        glBegin(GL_POINTS);
        glVertex3d(a.x, a.y, a.z);
        glEnd();
        g_glEndQueryARB(GL_SAMPLES_PASSED_ARB);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glPopAttrib();
    for (size_t i = 0; i < m_labels.size(); ++i) {
        // Blocks until the driver has answered.
        GLuint samples = 0;
        g_glGetQueryObjectuivARB(m_queries[i], GL_QUERY_RESULT_ARB, &samples);
        m_labels[i]->visible = samples > 0;
    }
}

void LabelRenderer::TestWithDepth(const GlobeCamera& camera)
{
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Projection projection;
    const double tolerance = 0.05 / camera.Height();
    for (const auto& label : m_labels) {
        GLdouble x = 0, y = 0, z = 0;
        if (!projection.Project(label->anchor, x, y, z))
            continue;
        if (!(x > 0 && x < 10000 && y > 0 && y < 10000))
            continue;
        GLfloat depth = 1.0f;
        glReadPixels(static_cast<GLint>(x), static_cast<GLint>(y), 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        label->visible = std::fabs(depth - z) < tolerance;
    }
}

void LabelRenderer::DrawLabels()
{
    if (!PrepareDefaultViewFont())
        return;
    for (const auto& label : m_labels) {
        if (!label->visible || (label->screenX == -1 && label->screenY == -1))
            continue;
        DrawScreenText(label->text, static_cast<float>(label->screenX), static_cast<float>(label->screenY),
                       label->colour);
    }
}

void LabelRenderer::ClearLabels()
{
    m_labels.clear();
}
