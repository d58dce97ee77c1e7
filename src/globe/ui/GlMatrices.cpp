// GlMatrices: the model-view, projection and viewport in force, read from OpenGL, and points projected with them.
#include "globe/ui/GlMatrices.h"

#include <GL/glu.h>

GlMatrices GlMatrices::Current()
{
    GlMatrices m;
    glGetDoublev(GL_MODELVIEW_MATRIX, m.modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, m.projection);
    glGetIntegerv(GL_VIEWPORT, m.viewport);
    return m;
}

bool GlMatrices::Project(const GlobePoint& p, WindowPoint& w) const
{
    return gluProject(p.x, p.y, p.z, modelview, projection, viewport, &w.x, &w.y, &w.z) == GL_TRUE;
}

bool GlMatrices::Unproject(double x, double y, double depth, GlobePoint& p) const
{
    return gluUnProject(x, y, depth, modelview, projection, viewport, &p.x, &p.y, &p.z) == GL_TRUE;
}
