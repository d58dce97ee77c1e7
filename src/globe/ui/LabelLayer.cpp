// LabelLayer: tests, projects and draws the frame's queued labels in the 2-D overlay, then empties the queue.
#include "globe/ui/LabelLayer.h"

#include <GL/gl.h>

#include "globe/GlobeCamera.h"
#include "globe/ui/GlobeProjection.h"
#include "globe/ui/LabelRenderer.h"

void LabelLayer::Draw(const GlobeFrameContext& frame)
{
    if (!frame.m_labels)
        return;
    LabelRenderer& labels = *frame.m_labels;
    if (!frame.m_projection)
    {
        // Nothing to draw with, but the queue still ends with the frame: its entries
        // refer to texts kept only until then.
        labels.ClearLabels();
        return;
    }
    glLineWidth(1.0f);
    glPushMatrix();
    if (frame.m_camera)
        labels.ProjectLabels(*frame.m_camera);
    frame.m_projection->BeginOverlay2D();
    glLoadIdentity();
    // Held for the aircraft layer that follows, whose lines go into the same picture.
    labels.DrawLabels(frame.m_pixelScale, true);
    labels.ClearLabels();
    frame.m_projection->EndOverlay2D();
    glPopMatrix();
}
