// LabelLayer: tests, projects and draws the frame's queued labels in the 2-D overlay, then empties the queue.
#include "globe/ui/LabelLayer.h"

#include <GL/gl.h>

#include "globe/GlobeCamera.h"
#include "globe/ui/GlobeProjection.h"
#include "globe/ui/LabelRenderer.h"

void LabelLayer::Draw(const GlobeFrameContext& frame)
{
    DrawOn(frame, std::nullopt);
}

bool LabelLayer::DrawPart(const GlobeFrameContext& frame, std::chrono::steady_clock::time_point until)
{
    return DrawOn(frame, until);
}

bool LabelLayer::DrawOn(const GlobeFrameContext& frame, std::optional<std::chrono::steady_clock::time_point> until)
{
    if (!frame.m_labels)
        return true;
    LabelRenderer& labels = *frame.m_labels;
    if (!frame.m_projection)
    {
        // Nothing to draw with, but the queue still ends with the frame: its entries
        // refer to texts kept only until then.
        labels.ClearLabels();
        m_begun = false;
        return true;
    }
    // The visibility test reads the depth drawn so far, which waits for the renderer
    // to draw it all: a frame drawn over several turns gives the loop its turns
    // until the renderer is done.
    if (until && !m_begun && frame.m_camera && !labels.Labels().empty())
    {
        if (!m_drawn.Placed())
            m_drawn.Place();
        if (!m_drawn.Passed())
            return false;
    }
    glLineWidth(1.0f);
    glPushMatrix();
    if (!m_begun && frame.m_camera)
        labels.ProjectLabels(*frame.m_camera);
    frame.m_projection->BeginOverlay2D();
    glLoadIdentity();
    if (!m_begun)
    {
        m_begun = true;
        m_drawing = labels.BeginDrawing(frame.m_pixelScale);
    }
    const bool done = !m_drawing || labels.DrawOn(frame.m_pixelScale, until);
    if (done)
    {
        // Held for the aircraft layer that follows, whose lines go into the same picture.
        if (m_drawing)
            labels.EndDrawing(true);
        labels.ClearLabels();
        m_begun = false;
    }
    frame.m_projection->EndOverlay2D();
    glPopMatrix();
    return done;
}
