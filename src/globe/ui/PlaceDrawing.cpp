// PlaceDrawing: how the airport and location layers draw a point mark and queue a name.
#include "globe/ui/PlaceDrawing.h"

#include <GL/gl.h>

#include "globe/ui/GLScreen.h"

void DrawPlacePoint(const GlobeCamera*, const wxColour& colour, float size, const GlobePoint& at)
{
    glColor3f(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f);
    glEnable(GL_POINT_SMOOTH);
    glPointSize(size);
    glBegin(GL_POINTS);
    glVertex3d(at.x, at.y, at.z);
    glEnd();
}

void QueuePlaceLabel(GLScreen&, const PlaceLabel&, const wxColour&)
{
    // The view's label queue takes these once it exists.
}
