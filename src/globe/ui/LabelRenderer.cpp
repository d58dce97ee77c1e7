// LabelRenderer: the frame's queue of texts anchored in the model, tested for visibility, projected and drawn upright in screen space.
#include "globe/ui/LabelRenderer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "globe/GlobeCamera.h"
#include "globe/HelperBatch.h"
#include "globe/RowRuns.h"
#include "globe/ui/DefaultViewFont.h"
#include "globe/ui/GlMatrices.h"
#include "globe/ui/GlSavedState.h"
#include "globe/ui/OcclusionExtensions.h"

namespace
{

// The depth drawn so far under the pixels of the window points, in one read, into
// the snapshot (whose memory is reused).
void ReadDepthUnder(const std::vector<WindowPoint>& points, const std::vector<char>& projected, const GLint viewport[4],
                    DepthSnapshot& snapshot)
{
    // The box starts inside out, so the first usable point sets all four sides. With a viewport of
    // 800 by 600 at the origin and no such point, left stays 800 and right -1, the width comes to
    // -800, and the snapshot is left empty.
    int left = viewport[0] + viewport[2];
    int bottom = viewport[1] + viewport[3];
    int right = viewport[0] - 1;
    int top = viewport[1] - 1;
    for (size_t i = 0; i < points.size(); ++i)
    {
        // The limit keeps the casts to int in range. It is written as a negated "less than" so
        // that a NaN, which fails every comparison, is skipped too.
        if (!projected[i] || !(std::fabs(points[i].x) < 1e6 && std::fabs(points[i].y) < 1e6))
            continue;
        const int x = static_cast<int>(std::floor(points[i].x));
        const int y = static_cast<int>(std::floor(points[i].y));
        left = std::min(left, x);
        bottom = std::min(bottom, y);
        right = std::max(right, x);
        top = std::max(top, y);
    }
    // Clipped to the viewport: anchors at x = -20 and x = 300 in a view 800 wide give left 0 and
    // width 301.
    snapshot.left = std::max(left, static_cast<int>(viewport[0]));
    snapshot.bottom = std::max(bottom, static_cast<int>(viewport[1]));
    snapshot.width = std::min(right, viewport[0] + viewport[2] - 1) - snapshot.left + 1;
    snapshot.height = std::min(top, viewport[1] + viewport[3] - 1) - snapshot.bottom + 1;
    if (snapshot.width <= 0 || snapshot.height <= 0)
    {
        snapshot.width = snapshot.height = 0;
        snapshot.values.clear();
        return;
    }
    // Filled with 1.0, the far end of the depth range, so pixels the read leaves unwritten count
    // as having nothing drawn in front.
    snapshot.values.assign(static_cast<size_t>(snapshot.width) * snapshot.height, 1.0f);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glReadPixels(snapshot.left, snapshot.bottom, snapshot.width, snapshot.height, GL_DEPTH_COMPONENT, GL_FLOAT,
                 snapshot.values.data());
}

} // namespace

void LabelRenderer::AddLabel(const wxString& text, double x, double y, double z, const ConfigColour& colour)
{
    // Copies of earlier frames are overwritten before new ones are made: after a frame with three
    // texts, one with five adds two entries.
    if (m_ownUsed == m_ownTexts.size())
        m_ownTexts.emplace_back();
    LabelText& own = m_ownTexts[m_ownUsed++];
    own.Set(text);
    AddLabel(own, x, y, z, colour);
}

void LabelRenderer::AddLabel(const LabelText& text, double x, double y, double z, const ConfigColour& colour)
{
    QueuedLabel& label = m_labels.emplace_back();
    label.text = &text;
    label.anchor = GlobePoint{x, y, z};
    label.colour = colour;
}

void LabelRenderer::ProjectLabels(const GlobeCamera& camera)
{
    if (m_labels.empty())
        return;
    const GlMatrices projection = GlMatrices::Current();
    m_points.resize(m_labels.size());
    m_projected.resize(m_labels.size());
    // m_projected has to be asked before an entry of m_points is used, since both vectors are
    // reused from frame to frame.
    for (size_t i = 0; i < m_labels.size(); ++i)
        m_projected[i] = projection.Project(m_labels[i].anchor, m_points[i]);

    // The visibility test, against one read of the depth drawn so far: with occlusion
    // support the test a query of a point at the anchor makes, without it the
    // comparison of the depths within a tolerance.
    ReadDepthUnder(m_points, m_projected, projection.viewport, m_depth);
    GLint depthBits = 24;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    for (size_t i = 0; i < m_labels.size(); ++i)
    {
        QueuedLabel& label = m_labels[i];
        if (g_arbOcclusionAvailable)
        {
            // An anchor that could not be projected is hidden here. Without occlusion support it
            // stays visible and gets (-1, -1) below, which keeps it from being drawn as well.
            label.visible =
                m_projected[i] && PointPassesDepthTest(m_points[i], m_depth, projection.viewport, depthBits);
        }
        else if (m_projected[i])
        {
            // No answer from the comparison leaves the label as visible as it was queued.
            if (const std::optional<bool> matches = DepthMatches(m_points[i], m_depth, camera.Height()))
                label.visible = *matches;
        }
    }

    for (size_t i = 0; i < m_labels.size(); ++i)
    {
        QueuedLabel& label = m_labels[i];
        if (!label.visible)
            continue;
        if (!m_projected[i] || m_points[i].z > 1.0)
        {
            label.screenX = -1;
            label.screenY = -1;
            continue;
        }
        // The cast drops the fraction, so 412.9 becomes 412.
        label.screenX = static_cast<int32_t>(m_points[i].x);
        label.screenY = static_cast<int32_t>(m_points[i].y);
    }
}

bool LabelRenderer::CanCompose(const QueuedLabel& label) const
{
    return m_composeText && m_canvas.HasGlyphs() && label.text->IsLatin1();
}

bool LabelRenderer::ComposeText(const QueuedLabel& label, double pixelScale)
{
    if (!CanCompose(label))
        return false;
    OverlayPixels& picture = m_canvas.Picture();
    // The whole height is one band here, and the picture itself records the part touched.
    ComposeLines(label, pixelScale, 0, picture.height, picture);
    return true;
}

void LabelRenderer::ComposeLines(const QueuedLabel& label, double pixelScale, int rowLow, int rowHigh,
                                 DrawnPart& touched)
{
    const LabelText& text = *label.text;
    const LabelTextCanvas::Colour colour =
        m_canvas.ColourOf(label.colour.Red(), label.colour.Green(), label.colour.Blue());
    const float x = ScreenTextLineX(static_cast<float>(label.screenX), pixelScale);
    const float y = static_cast<float>(label.screenY);
    // Every line is offered to every band at the same place, and only the row limits differ, so a
    // text that crosses a band's edge is completed by the neighbouring band.
    for (size_t k = 0; k < text.LineCount(); ++k)
        m_canvas.AddLineInRows(text.Line(k), x, ScreenTextLineY(y, k, m_lineSpacing), colour, rowLow, rowHigh, touched);
}

namespace
{

bool Drawn(const QueuedLabel& label)
{
    // Both coordinates have to be -1: a label at (-1, 40) starts just off the left edge and is
    // still drawn.
    return label.visible && !(label.screenX == -1 && label.screenY == -1);
}

// Labels a thread composes at the least: fewer cost more to hand over than to blend.
constexpr size_t kLabelsPerBand = 64;

} // namespace

bool LabelRenderer::ComposeInBands(size_t first, size_t end, double pixelScale)
{
    const unsigned int bands = RowRuns::Threads(end - first, kLabelsPerBand);
    if (bands < 2)
        return false;
    // Settled before anything is blended, because on false DrawOn goes through the same labels one
    // by one, and those already composed would be blended twice.
    for (size_t i = first; i < end; ++i)
        if (Drawn(m_labels[i]) && !CanCompose(m_labels[i]))
            return false;
    OverlayPixels& picture = m_canvas.Picture();
    // One record for each band, so that no two threads write to the same one; they are merged into
    // the picture when the work is done.
    std::vector<DrawnPart> touched(bands);
    HelperBatch batch(
        bands,
        [&](size_t band) {
            // A band's upper limit is computed as the next one's lower limit, so the bands meet
            // without gap or overlap: 1001 rows in 4 bands give 0-250, 250-500, 500-750 and
            // 750-1001, upper limits excluded.
            const int rowLow = static_cast<int>(static_cast<long>(picture.height) * band / bands);
            const int rowHigh = static_cast<int>(static_cast<long>(picture.height) * (band + 1) / bands);
            for (size_t i = first; i < end; ++i)
                if (Drawn(m_labels[i]))
                    ComposeLines(m_labels[i], pixelScale, rowLow, rowHigh, touched[band]);
        },
        bands - 1);
    // The work refers to locals of this call, so it has to be finished before they are read or go
    // out of scope.
    batch.TakeAndWait();
    for (const DrawnPart& part : touched)
        if (!part.IsEmpty())
            picture.Touch(part.left, part.right, part.bottom, part.top);
    return true;
}

void LabelRenderer::DrawLabels(double pixelScale, bool hold)
{
    if (!BeginDrawing(pixelScale))
        return;
    DrawOn(pixelScale, std::nullopt);
    EndDrawing(hold);
}

bool LabelRenderer::BeginDrawing(double pixelScale)
{
    // A picture still held from the last drawing goes over the view first, because Begin below
    // takes the same canvas for the new one.
    FlushHeldPicture();
    const unsigned int size = DefaultViewFontSizeFor(pixelScale);
    if (!PrepareDefaultViewFont(size))
        return false;
    // Glyphs are loaded only when the size changes. The size is noted even if the load yields
    // none, so it is not repeated each frame; CanCompose then sends the texts through the font.
    if (m_composeText && m_glyphSize != size)
    {
        m_glyphSize = size;
        m_canvas.LoadGlyphs(DefaultViewFontPath(), size);
    }
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    m_canvas.Begin(viewport[2], viewport[3]);
    // The font's size stays as prepared while the labels are drawn.
    m_lineSpacing = DefaultViewFontLineSpacing();
    // Without this DrawOn would go on from where the last queue's walk stood.
    m_drawing.Restart();
    return true;
}

namespace
{

// What the texts are drawn with: over everything drawn so far, without touching the
// depth buffer. The texts' own steps (the canvas, the font) put back what they change.
class TextDepthState
{
public:
    TextDepthState()
    {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }

private:
    // A member is constructed before the constructor's body runs, so this saves the state before
    // the body changes it, and its destructor puts it back.
    GlSavedState m_saved{GlSavedState::kDepthTest | GlSavedState::kDepthWrites};
};

} // namespace

bool LabelRenderer::DrawOn(double pixelScale, std::optional<std::chrono::steady_clock::time_point> until)
{
    // Set and put back within each call, so the turns of the event loop between two calls do not
    // run with the depth test off.
    const TextDepthState depth;
    // The walk has a single group, the whole queue; m_drawing keeps the place reached, so the
    // queue must not change until this answers true.
    return m_drawing.WalkOn(
        1, [&](size_t) { return m_labels.size(); },
        [&](size_t, size_t first, size_t end) {
            if (ComposeInBands(first, end, pixelScale))
                return;
            for (size_t i = first; i < end; ++i)
            {
                const QueuedLabel& label = m_labels[i];
                if (!Drawn(label))
                    continue;
                if (ComposeText(label, pixelScale))
                    continue;
                // Drawn through the font, after the texts before it: the queue's order stays.
                m_canvas.Flush();
                // The flush just before has put the composed texts over the view, so this one
                // covers them and later ones cover it.
                DrawScreenText(label.text->Text(), static_cast<float>(label.screenX), static_cast<float>(label.screenY),
                               label.colour.ToWx(), pixelScale);
            }
        },
        until);
}

void LabelRenderer::EndDrawing(bool hold)
{
    if (hold)
    {
        m_held = true;
        return;
    }
    // Flushing draws the picture, so it needs the same depth state as DrawOn, which put its own
    // back on return.
    const TextDepthState depth;
    m_canvas.Flush();
}

OverlayPixels* LabelRenderer::HeldPicture(int width, int height)
{
    OverlayPixels& picture = m_canvas.Picture();
    // The sizes must agree because the caller draws into the picture pixel for pixel. It remains
    // the canvas's own and stays held.
    return m_held && picture.width == width && picture.height == height ? &picture : nullptr;
}

void LabelRenderer::FlushHeldPicture()
{
    if (!m_held)
        return;
    m_held = false;
    m_canvas.Flush();
}

void LabelRenderer::ClearLabels()
{
    // Only the entries go. The vector keeps its memory, and the copies in m_ownTexts stay to be
    // overwritten once m_ownUsed is back at 0.
    m_labels.clear();
    m_ownUsed = 0;
}
