// ViewCulling: whether a piece of geometry near the globe can show in a frame: in front of the view and not behind the globe.
#include "globe/ViewCulling.h"

#include <algorithm>
#include <cmath>

namespace
{
// The view is widened by this share on every side.
constexpr double kViewMargin = 0.1;
// The sphere the globe's facets enclose lies this far (km) inside the true one.
constexpr double kFacetDepth = 30.0;
} // namespace

GeometryBounds BoundsOfPoints(const GlobePoint* points, size_t count)
{
    GeometryBounds bounds;
    if (count == 0)
    {
        bounds.ballRadius = HUGE_VAL;
        bounds.maxRadius = HUGE_VAL;
        return bounds;
    }
    GlobePoint sum;
    GlobePoint low = points[0];
    GlobePoint high = points[0];
    for (size_t i = 0; i < count; ++i)
    {
        const GlobePoint& p = points[i];
        const double r = p.Length();
        bounds.maxRadius = std::max(bounds.maxRadius, r);
        if (r > 0)
            sum = sum + p / r;
        low = GlobePoint{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = GlobePoint{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    const double length = sum.Length();
    bounds.axis = length > 0 ? sum / length : GlobePoint{0, 1, 0};
    bounds.cosAngle = 1;
    bounds.ballCentre = (low + high) * 0.5;
    for (size_t i = 0; i < count; ++i)
    {
        const GlobePoint& p = points[i];
        const double r = p.Length();
        // A point at the centre lies in every direction.
        const double c = r > 0 ? std::clamp(bounds.axis.Dot(p) / r, -1.0, 1.0) : -1.0;
        bounds.cosAngle = std::min(bounds.cosAngle, c);
        bounds.ballRadius = std::max(bounds.ballRadius, (p - bounds.ballCentre).Length());
    }
    // The lines between the points are chords: they stay inside the ball and the
    // angle, and come no farther from the centre than their ends. A little more, for
    // the rounding of single-precision vertices.
    bounds.ballRadius = bounds.ballRadius * (1 + 1e-6) + 1e-3;
    return bounds;
}

ViewCulling::ViewCulling(const double modelview[16], const double projection[16], double globeRadius,
                         bool globeHides)
    : m_hideRadius(globeRadius * kHideRadiusShare), m_globeHides(globeHides), m_globeRadius(globeRadius)
{
    // The eye: the model-view is a rotation R and a translation t, the eye -R^T t.
    const double* m = modelview;
    m_eye = GlobePoint{-(m[0] * m[12] + m[1] * m[13] + m[2] * m[14]), -(m[4] * m[12] + m[5] * m[13] + m[6] * m[14]),
                       -(m[8] * m[12] + m[9] * m[13] + m[10] * m[14])};
    m_eyeDistance = m_eye.Length();

    // The corners' sight lines: in eye space (x, y, -1) with the projection taking
    // them to x and y of -1 or 1, turned back into model space.
    const double* p = projection;
    m_perspective = p[11] == -1.0 && p[15] == 0.0 && p[0] != 0.0 && p[5] != 0.0;
    if (m_perspective)
        for (int k = 0; k < 4; ++k)
        {
            const double x = ((k & 1 ? 1.0 : -1.0) + p[8]) / p[0];
            const double y = ((k & 2 ? 1.0 : -1.0) + p[9]) / p[5];
            const double z = -1.0;
            m_corners[k] = GlobePoint{m[0] * x + m[1] * y + m[2] * z, m[4] * x + m[5] * y + m[6] * z,
                                      m[8] * x + m[9] * y + m[10] * z};
        }

    // Clip coordinates of a model point: c = P x M x p. Row i of P x M, as (a, b, c, d).
    double rows[4][4];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
        {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += projection[k * 4 + row] * modelview[column * 4 + k];
            rows[row][column] = sum;
        }
    // Inside the widened view: -(1 + margin) w <= x <= (1 + margin) w, the same for y.
    const double widen = 1 + kViewMargin;
    for (int axis = 0; axis < 2; ++axis)
        for (int side = 0; side < 2; ++side)
        {
            double* plane = m_planes[axis * 2 + side];
            const double sign = side == 0 ? 1.0 : -1.0;
            for (int k = 0; k < 4; ++k)
                plane[k] = widen * rows[3][k] + sign * rows[axis][k];
        }
}

bool ViewCulling::MayShow(const GeometryBounds& bounds) const
{
    if (!(bounds.ballRadius < HUGE_VAL))
        return true;
    for (const auto& plane : m_planes)
    {
        const GlobePoint normal{plane[0], plane[1], plane[2]};
        const double length = normal.Length();
        if (normal.Dot(bounds.ballCentre) + plane[3] < -bounds.ballRadius * length)
            return false;
    }
    if (!m_globeHides || !(m_eyeDistance > m_hideRadius) || !(bounds.maxRadius >= m_hideRadius))
        return true;
    // A point at radius r is hidden when its angle from the eye (seen from the
    // centre) passes the sum of the angles at which the eye and the point see the
    // hiding sphere's horizon.
    const double horizon = std::acos(m_hideRadius / m_eyeDistance) + std::acos(m_hideRadius / bounds.maxRadius);
    if (horizon >= M_PI)
        return true;
    const double eyeAngle = std::acos(std::clamp(bounds.axis.Dot(m_eye) / m_eyeDistance, -1.0, 1.0));
    const double spread = std::acos(std::clamp(bounds.cosAngle, -1.0, 1.0));
    return eyeAngle - spread <= horizon;
}

bool ViewCulling::GlobeFillsView() const
{
    if (!m_globeHides || !m_perspective)
        return false;
    const double r = m_globeRadius - kFacetDepth;
    const double c = m_eye.Dot(m_eye) - r * r;
    if (!(c > 0))
        return false;
    for (const GlobePoint& corner : m_corners)
    {
        const double length = corner.Length();
        if (!(length > 0))
            return false;
        const double b = m_eye.Dot(corner) / length;
        if (!(b < 0 && b * b >= c))
            return false;
    }
    return true;
}
