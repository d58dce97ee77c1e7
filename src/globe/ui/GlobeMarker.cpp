// GlobeMarker: one marker to draw on the globe (aircraft, airport, location), and DrawMarker, which draws it.
#include "globe/ui/GlobeMarker.h"

#include <GL/gl.h>

#include "globe/ui/MarkerBatch.h"

void DrawMarker(const GlobeMarker& marker)
{
    MarkerBatch batch;
    batch.AddMarker(marker);
    batch.Draw();
    glColor3d(marker.m_colour.Red() / 255.0, marker.m_colour.Green() / 255.0, marker.m_colour.Blue() / 255.0);
}
