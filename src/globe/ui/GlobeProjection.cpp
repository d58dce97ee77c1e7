// GlobeProjection: the projections of one globe frame over its viewport: the camera's perspective and the 2-D overlay drawn on top of it.
#include "globe/ui/GlobeProjection.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

namespace
{

constexpr double kFieldOfView = 45.0;
constexpr double kNearPlane = 0.6;
constexpr double kFarPlane = 4000000.0;

} // namespace

void GlobeProjection::LoadPerspective() const
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfView, static_cast<double>(m_width) / std::max(m_height, 1), kNearPlane, kFarPlane);
    glMatrixMode(GL_MODELVIEW);
}

void GlobeProjection::BeginOverlay2D() const
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = std::max(viewport[2], 1);
    const int height = std::max(viewport[3], 1);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
}

void GlobeProjection::EndOverlay2D() const
{
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
