// CompassLayer: the compass rose in the top right corner, turned with the view's heading, drawn last.
#include "globe/ui/CompassLayer.h"

#include "globe/CompassPlacement.h"
#include "globe/ui/GlobeProjection.h"

// Loads one picture at set-up, then on each draw lays it over the view as a blended square, placed
// from the current viewport and turned by the frame's heading.
void CompassLayer::SetUp(const GlobeFrameContext&)
{
    LoadTextureImage(m_compassTexture, kPicture);
}

void CompassLayer::Draw(const GlobeFrameContext& frame)
{
    if (!frame.m_projection)
        return;
    // Saves the camera's matrix, which glLoadIdentity below overwrites.
    glPushMatrix();
    frame.m_projection->BeginOverlay2D();
    glLoadIdentity();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const CompassPlacement compass = PlaceCompass(viewport[2], viewport[3]);
    const float s = compass.halfSize;
    glColor3f(1.0f, 1.0f, 1.0f);
    // The vertices take the later call first: the square turns about its own centre, then moves
    // into place. Swapped, it would swing around the overlay's origin.
    glTranslatef(compass.centreX, compass.centreY, 0.0f);
    glRotatef(frame.m_heading ? *frame.m_heading : 0.0f, 0.0f, 0.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    // Without texture names, the default texture 0 is bound and no null pointer is read.
    glBindTexture(GL_TEXTURE_2D, m_compassTexture.m_ids ? m_compassTexture.m_ids[0] : 0);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-s, -s);
    glTexCoord2f(1, 0);
    glVertex2f(s, -s);
    glTexCoord2f(1, 1);
    glVertex2f(s, s);
    glTexCoord2f(0, 1);
    glVertex2f(-s, s);
    glEnd();
    glPopMatrix();
    frame.m_projection->EndOverlay2D();
}
