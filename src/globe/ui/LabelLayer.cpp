// LabelLayer: tests, projects and draws the frame's queued labels in the 2-D overlay, then empties the queue.
#include "globe/ui/LabelLayer.h"

#include <GL/gl.h>

#include "globe/GlobeCamera.h"
#include "globe/ui/GLScreen.h"
#include "globe/ui/LabelRenderer.h"

void LabelLayer::Draw(const GlobeLayerContext& context)
{
    LabelRenderer& labels = *m_view.m_labels;
    glLineWidth(1.0f);
    glPushMatrix();
    if (context.m_camera)
        labels.ProjectLabels(*context.m_camera);
    m_view.BeginOverlay2D();
    glLoadIdentity();
    labels.DrawLabels();
    labels.ClearLabels();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
