// GlobeMarker: one marker to draw on the globe (aircraft, airport, location), and DrawMarker, which draws it.
#include "globe/ui/GlobeMarker.h"

#include <GL/gl.h>

#include "globe/GlobeCamera.h"
#include "globe/SphereGeometry.h"

namespace {

void DrawCube(float s)
{
    glBegin(GL_QUADS);
    // z = +s, z = -s, y = +s, y = -s, x = +s, x = -s
    glVertex3f(-s, -s, s), glVertex3f(s, -s, s), glVertex3f(s, s, s), glVertex3f(-s, s, s);
    glVertex3f(-s, -s, -s), glVertex3f(-s, s, -s), glVertex3f(s, s, -s), glVertex3f(s, -s, -s);
    glVertex3f(-s, s, -s), glVertex3f(-s, s, s), glVertex3f(s, s, s), glVertex3f(s, s, -s);
    glVertex3f(-s, -s, -s), glVertex3f(s, -s, -s), glVertex3f(s, -s, s), glVertex3f(-s, -s, s);
    glVertex3f(s, -s, -s), glVertex3f(s, s, -s), glVertex3f(s, s, s), glVertex3f(s, -s, s);
    glVertex3f(-s, -s, -s), glVertex3f(-s, -s, s), glVertex3f(-s, s, s), glVertex3f(-s, s, -s);
    glEnd();
}

} // namespace

void DrawMarker(const GlobeMarker& marker)
{
    glColor3d(marker.m_colour.Red() / 255.0, marker.m_colour.Green() / 255.0, marker.m_colour.Blue() / 255.0);

    MarkerPose pose;
    pose.position = marker.m_position;
    pose.radialReference = marker.m_radialReference;
    pose.track = marker.m_track;
    if (marker.m_camera)
        pose.eye = GetSpherePoint(marker.m_camera->m_distance, marker.m_camera->m_latitude,
                                  marker.m_camera->m_longitude);
    const MarkerShape shape = BuildMarkerShape(marker.m_markerType, pose);

    switch (shape.kind) {
    case MarkerKind::Nothing:
        return;
    case MarkerKind::Point:
        glEnable(GL_POINT_SMOOTH);
        glPointSize(marker.m_size);
        glBegin(GL_POINTS);
        glVertex3d(marker.m_position.x, marker.m_position.y, marker.m_position.z);
        glEnd();
        return;
    case MarkerKind::Cube:
        glPushMatrix();
        glTranslated(marker.m_position.x, marker.m_position.y, marker.m_position.z);
        DrawCube(marker.m_size);
        glPopMatrix();
        return;
    case MarkerKind::Lines:
        break;
    }

    glPushMatrix();
    glTranslated(marker.m_position.x, marker.m_position.y, marker.m_position.z);
    glBegin(GL_LINES);
    for (const MarkerSegment& segment : shape.segments) {
        if (segment.ownColour)
            glColor3f(segment.red, segment.green, segment.blue);
        glVertex3d(segment.from.x, segment.from.y, segment.from.z);
        glVertex3d(segment.to.x, segment.to.y, segment.to.z);
    }
    glEnd();
    glPopMatrix();
}
