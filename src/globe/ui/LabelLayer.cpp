// LabelLayer: tests, projects and draws the frame's queued labels in the 2-D overlay, then empties the queue.
#include "globe/ui/LabelLayer.h"

#include <GL/gl.h>

#include "globe/GlobeCamera.h"
#include "globe/ui/GlobeProjection.h"
#include "globe/ui/LabelRenderer.h"

void LabelLayer::Draw(const GlobeFrameContext& frame)
{
    if (!frame.m_labels || !frame.m_projection)
        return;
    LabelRenderer& labels = *frame.m_labels;
    glLineWidth(1.0f);
    glPushMatrix();
    if (frame.m_camera)
        labels.ProjectLabels(*frame.m_camera);
    frame.m_projection->BeginOverlay2D();
    glLoadIdentity();
    labels.DrawLabels(frame.m_pixelScale);
    labels.ClearLabels();
    frame.m_projection->EndOverlay2D();
    glPopMatrix();
}
