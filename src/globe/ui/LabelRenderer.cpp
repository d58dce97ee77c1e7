// LabelRenderer: the frame's queue of texts anchored in the model, tested for visibility, projected and drawn upright in screen space.
#include "globe/ui/LabelRenderer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "globe/GlobeCamera.h"
#include "globe/LabelLines.h"
#include "globe/LabelVisibility.h"
#include "globe/ui/DefaultViewFont.h"
#include "globe/ui/GlMatrices.h"
#include "globe/ui/GlSavedState.h"
#include "globe/ui/OcclusionExtensions.h"

namespace
{

// The depth drawn so far under the pixels of the window points, in one read.
DepthSnapshot ReadDepthUnder(const std::vector<WindowPoint>& points, const std::vector<bool>& projected,
                             const GLint viewport[4])
{
    int left = viewport[0] + viewport[2];
    int bottom = viewport[1] + viewport[3];
    int right = viewport[0] - 1;
    int top = viewport[1] - 1;
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (!projected[i] || !(std::fabs(points[i].x) < 1e6 && std::fabs(points[i].y) < 1e6))
            continue;
        const int x = static_cast<int>(std::floor(points[i].x));
        const int y = static_cast<int>(std::floor(points[i].y));
        left = std::min(left, x);
        bottom = std::min(bottom, y);
        right = std::max(right, x);
        top = std::max(top, y);
    }
    DepthSnapshot snapshot;
    snapshot.left = std::max(left, static_cast<int>(viewport[0]));
    snapshot.bottom = std::max(bottom, static_cast<int>(viewport[1]));
    snapshot.width = std::min(right, viewport[0] + viewport[2] - 1) - snapshot.left + 1;
    snapshot.height = std::min(top, viewport[1] + viewport[3] - 1) - snapshot.bottom + 1;
    if (snapshot.width <= 0 || snapshot.height <= 0)
    {
        snapshot.width = snapshot.height = 0;
        return snapshot;
    }
    snapshot.values.assign(static_cast<size_t>(snapshot.width) * snapshot.height, 1.0f);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glReadPixels(snapshot.left, snapshot.bottom, snapshot.width, snapshot.height, GL_DEPTH_COMPONENT, GL_FLOAT,
                 snapshot.values.data());
    return snapshot;
}

} // namespace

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
    const GlMatrices projection = GlMatrices::Current();
    std::vector<WindowPoint> points(m_labels.size());
    std::vector<bool> projected(m_labels.size());
    for (size_t i = 0; i < m_labels.size(); ++i)
        projected[i] = projection.Project(m_labels[i]->anchor, points[i]);

    // The visibility test, against one read of the depth drawn so far: with occlusion
    // support the test a query of a point at the anchor makes, without it the
    // comparison of the depths within a tolerance.
    const DepthSnapshot depth = ReadDepthUnder(points, projected, projection.viewport);
    GLint depthBits = 24;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    for (size_t i = 0; i < m_labels.size(); ++i)
    {
        QueuedLabel& label = *m_labels[i];
        if (g_arbOcclusionAvailable)
        {
            label.visible = projected[i] && PointPassesDepthTest(points[i], depth, projection.viewport, depthBits);
        }
        else if (projected[i])
        {
            if (const std::optional<bool> matches = DepthMatches(points[i], depth, camera.Height()))
                label.visible = *matches;
        }
    }

    for (size_t i = 0; i < m_labels.size(); ++i)
    {
        QueuedLabel& label = *m_labels[i];
        if (!label.visible)
            continue;
        if (!projected[i] || points[i].z > 1.0)
        {
            label.screenX = -1;
            label.screenY = -1;
            continue;
        }
        label.screenX = static_cast<int32_t>(points[i].x);
        label.screenY = static_cast<int32_t>(points[i].y);
    }
}

bool LabelRenderer::ComposeText(const QueuedLabel& label, double pixelScale)
{
    if (!m_composeText || !m_canvas.HasGlyphs())
        return false;
    const int spacing = DefaultViewFontLineSpacing();
    const float x = static_cast<float>(label.screenX);
    const float y = static_cast<float>(label.screenY);
    const std::vector<wxString> lines = LabelLinesBottomUp(label.text);
    for (const wxString& line : lines)
        for (const wxUniChar c : line)
            if (c.GetValue() > 0xFF)
                return false;
    for (size_t k = 0; k < lines.size(); ++k)
        m_canvas.AddLine(lines[k], ScreenTextLineX(x, pixelScale), ScreenTextLineY(y, k, spacing), label.colour);
    return true;
}

void LabelRenderer::DrawLabels(double pixelScale)
{
    const unsigned int size = DefaultViewFontSizeFor(pixelScale);
    if (!PrepareDefaultViewFont(size))
        return;
    if (m_composeText && m_glyphSize != size)
    {
        m_glyphSize = size;
        m_canvas.LoadGlyphs(DefaultViewFontPath(), size);
    }
    // The texts' own steps (the canvas, the font) put back what they change.
    const GlSavedState depth(GlSavedState::kDepthTest | GlSavedState::kDepthWrites);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    m_canvas.Begin(viewport[2], viewport[3]);
    for (const auto& label : m_labels)
    {
        if (!label->visible || (label->screenX == -1 && label->screenY == -1))
            continue;
        if (ComposeText(*label, pixelScale))
            continue;
        // Drawn through the font, after the texts before it: the queue's order stays.
        m_canvas.Flush();
        DrawScreenText(label->text, static_cast<float>(label->screenX), static_cast<float>(label->screenY),
                       label->colour, pixelScale);
    }
    m_canvas.Flush();
}

void LabelRenderer::ClearLabels()
{
    m_labels.clear();
}
