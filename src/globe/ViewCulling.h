// ViewCulling: whether a piece of geometry near the globe can show in a frame: in front of the view and not behind the globe.
#pragma once
#include "globe/GlobePoint.h"

// Where a piece of geometry lies: every point of it is within the angle of the axis
// (seen from the globe's centre), no farther from the centre than maxRadius, and
// inside the ball.
struct GeometryBounds
{
    GlobePoint axis;        // unit
    double cosAngle = -1;   // cosine of the largest angle between the axis and a point
    double maxRadius = 0;   // km from the centre
    GlobePoint ballCentre;  // model coordinates, km
    double ballRadius = 0;  // km
};

// The bounds of points (model coordinates). No points: bounds that always show.
GeometryBounds BoundsOfPoints(const GlobePoint* points, size_t count);

// One frame's view, for telling which geometry cannot show. Conservative: what it
// lets through may still be hidden (the depth test hides it), what it holds back
// would have drawn no pixel.
class ViewCulling
{
public:
    // The model-view and projection, column by column as OpenGL hands them out. The
    // globe hides what lies behind it only when its surface is closed (every tile
    // drawn); its radius is the true sphere's, km.
    ViewCulling(const double modelview[16], const double projection[16], double globeRadius, bool globeHides);

    // False when the geometry lies wholly outside a view widened by a tenth on every
    // side (wide lines and points reach past their vertices), or wholly behind the
    // globe by a clear margin (the globe's facets lie inside the sphere, and depth
    // is coarse far from the eye).
    bool MayShow(const GeometryBounds& bounds) const;

    // True when the closed globe covers the whole view: every sight line through the
    // view's corners meets a sphere a little inside the drawn surface (whose facets
    // lie less than 30 km under the true sphere), so nothing behind the globe shows
    // anywhere.
    bool GlobeFillsView() const;

    const GlobePoint& Eye() const { return m_eye; }

    // The globe hides what lies behind a sphere this much smaller than its own:
    // sight lines through that sphere cross at least 2 x R x sin 10 degrees (2,200
    // km) of the globe in front of what they hide.
    static constexpr double kHideRadiusShare = 0.98480775301220802; // cos 10 degrees

private:
    GlobePoint m_eye;
    double m_eyeDistance = 0;
    double m_hideRadius = 0;
    bool m_globeHides = false;
    // Left, right, bottom and top planes of the widened view: a point p is inside
    // where n.p + d >= 0 for all four.
    double m_planes[4][4] = {};
    // The directions of the sight lines through the view's corners, model space;
    // none for a projection that is not a perspective.
    GlobePoint m_corners[4];
    bool m_perspective = false;
    double m_globeRadius = 0;
};
