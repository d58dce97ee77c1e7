// OverlayLines: the frame's lines and points of the model drawn into a LinePicture, projected as the view projects them, without what the globe hides.
#pragma once
#include "globe/GlobePoint.h"
#include "globe/LinePicture.h"
#include "globe/ScreenTransform.h"
#include "globe/TrailStrip.h"

// The eye of a model-view made by a look-at (a rotation and a move): where the
// model's point lies that the view puts at the origin. Column by column, as OpenGL
// hands the matrix out.
GlobePoint EyeOfModelView(const double modelview[16]);

// Whether the globe (a sphere about the origin) stands between the eye and the point,
// or the point lies under its surface.
bool GlobeHides(const GlobePoint& eye, const GlobePoint& point, double radius);

// The picture goes over the view after the globe, so the depth test that would hide
// the far side's drawings is made here: a line is drawn as far as it stays in sight,
// its part behind the globe's edge left out. Nothing else the view draws stands
// above the aircraft. A line or point with an end at or behind the eye is left out.
class OverlayLines
{
public:
    OverlayLines(const ScreenTransform& screen, const GlobePoint& eye, double globeRadius, LinePicture& picture)
        : m_screen(screen), m_eye(eye), m_radius(globeRadius), m_picture(picture)
    {
    }

    void AddLine(const StripVertex& from, const StripVertex& to, double width);
    void AddPoint(const StripVertex& at, double diameter);

private:
    void Draw(const StripVertex& from, const StripVertex& to, double width);

    ScreenTransform m_screen;
    GlobePoint m_eye;
    double m_radius;
    LinePicture& m_picture;
};
