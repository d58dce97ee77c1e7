// OverlayLines: the frame's lines and points of the model drawn into a LinePicture, projected as the view projects them, without what the globe hides.
#include "globe/OverlayLines.h"

#include <cmath>
#include <optional>

namespace
{

LinePicture::Colour ColourOf(const StripVertex& v)
{
    return LinePicture::Colour{v.red, v.green, v.blue, v.alpha};
}

StripVertex Between(const StripVertex& a, const StripVertex& b, double t)
{
    const auto mix = [t](float p, float q) { return static_cast<float>(p + (q - p) * t); };
    StripVertex v;
    v.red = mix(a.red, b.red);
    v.green = mix(a.green, b.green);
    v.blue = mix(a.blue, b.blue);
    v.alpha = mix(a.alpha, b.alpha);
    v.point = a.point + (b.point - a.point) * t;
    return v;
}

// Halvings of a line that crosses the globe's edge: its visible part found to a
// thousandth of its length.
constexpr int kEdgeSteps = 10;

// Where a line from a seen point outside the globe first meets the globe's surface, as
// a share of the way to its other end, when it meets it there on the side that faces
// the eye; nothing before is hidden then, for a line hidden on its way would have to
// pass through the globe to come out on the near side. A trail's height lines, which
// run down into the globe, end so: worked out at once, rather than found by halvings,
// for thousands of them a frame.
std::optional<double> EntersNearSide(const GlobePoint& eye, const GlobePoint& seen, const GlobePoint& hidden,
                                     double radius)
{
    const GlobePoint d = hidden - seen;
    const double a = d.Dot(d);
    const double b = seen.Dot(d);
    const double c = seen.Dot(seen) - radius * radius;
    const double discriminant = b * b - a * c;
    if (!(a > 0) || c < 0 || b >= 0 || discriminant < 0)
        return std::nullopt;
    const double t = (-b - std::sqrt(discriminant)) / a;
    if (!(t >= 0 && t <= 1))
        return std::nullopt;
    const GlobePoint met = seen + d * t;
    if (!(eye.Dot(met) > radius * radius))
        return std::nullopt; // on the far side, or on the edge itself
    return t;
}

} // namespace

GlobePoint EyeOfModelView(const double m[16])
{
    const double tx = m[12];
    const double ty = m[13];
    const double tz = m[14];
    return GlobePoint{-(m[0] * tx + m[1] * ty + m[2] * tz), -(m[4] * tx + m[5] * ty + m[6] * tz),
                      -(m[8] * tx + m[9] * ty + m[10] * tz)};
}

bool GlobeHides(const GlobePoint& eye, const GlobePoint& point, double radius)
{
    // Along eye + t d, d = point - eye, the sphere is met where
    // a t^2 + 2 b t + c = 0, a = |d|^2, b = eye . d, c = |eye|^2 - r^2; the point is
    // hidden when the nearer meeting comes before it (t below s, just short of 1).
    // With the eye outside (c > 0) both meetings lie on one side of the eye: ahead
    // when b < 0. The nearer one, (-b - sqrt(b^2 - a c)) / a, is below s when
    // -b - a s < 0, or else when (b + a s)^2 < b^2 - a c, that is 2 s b + a s^2 + c < 0:
    // no root to take.
    const GlobePoint d = point - eye;
    const double a = d.Dot(d);
    const double b = eye.Dot(d);
    const double c = eye.Dot(eye) - radius * radius;
    if (c <= 0 || !(a > 0) || b >= 0 || b * b - a * c <= 0)
        return false; // the eye inside the globe, the point at the eye, or no meeting ahead
    constexpr double s = 1 - 1e-9;
    return -b - a * s < 0 || 2 * s * b + a * s * s + c < 0;
}

void OverlayLines::AddLine(const StripVertex& from, const StripVertex& to, double width)
{
    const bool fromHidden = GlobeHides(m_eye, from.point, m_radius);
    const bool toHidden = GlobeHides(m_eye, to.point, m_radius);
    if (fromHidden && toHidden)
        return;
    if (!fromHidden && !toHidden)
    {
        Draw(from, to, width);
        return;
    }
    AddCut(fromHidden ? to : from, fromHidden ? from : to, nullptr, width);
}

void OverlayLines::AddCut(const StripVertex& near, const StripVertex& far, const Seen* nearSeen, double width)
{
    // Where the line goes out of sight, to a thousandth of its length when no
    // shorter way finds it.
    double seen = 0;
    if (const std::optional<double> met = EntersNearSide(m_eye, near.point, far.point, m_radius))
        seen = *met;
    else
    {
        double hidden = 1;
        for (int i = 0; i < kEdgeSteps; ++i)
        {
            const double t = (seen + hidden) / 2;
            (GlobeHides(m_eye, near.point + (far.point - near.point) * t, m_radius) ? hidden : seen) = t;
        }
    }
    double x0 = 0;
    double y0 = 0;
    if (nearSeen ? !nearSeen->projected : !m_screen.Project(near.point, x0, y0))
        return;
    if (nearSeen)
    {
        x0 = nearSeen->x;
        y0 = nearSeen->y;
    }
    const StripVertex end = Between(near, far, seen);
    double x1 = 0;
    double y1 = 0;
    if (!m_screen.Project(end.point, x1, y1))
        return;
    m_picture.AddLine(x0 - m_screen.viewport[0], y0 - m_screen.viewport[1], ColourOf(near), x1 - m_screen.viewport[0],
                      y1 - m_screen.viewport[1], ColourOf(end), width);
}

void OverlayLines::AddLines(std::span<const StripVertex> vertices, std::span<const unsigned int> pairs, double width)
{
    SeeVertices(vertices, 0, vertices.size());
    AddSeenLines(vertices, pairs, 0, pairs.size() / 2, width);
}

void OverlayLines::SeeVertices(std::span<const StripVertex> vertices, size_t first, size_t end)
{
    m_seen.resize(vertices.size());
    for (size_t i = first; i < end; ++i)
    {
        Seen& seen = m_seen[i];
        seen.hidden = GlobeHides(m_eye, vertices[i].point, m_radius);
        seen.projected = !seen.hidden && m_screen.Project(vertices[i].point, seen.x, seen.y);
    }
}

void OverlayLines::AddSeenLines(std::span<const StripVertex> vertices, std::span<const unsigned int> pairs,
                                size_t first, size_t end, double width)
{
    for (size_t line = first; line < end; ++line)
    {
        const size_t i = 2 * line;
        const Seen& a = m_seen[pairs[i]];
        const Seen& b = m_seen[pairs[i + 1]];
        if (a.hidden != b.hidden)
        {
            if (a.hidden)
                AddCut(vertices[pairs[i + 1]], vertices[pairs[i]], &b, width);
            else
                AddCut(vertices[pairs[i]], vertices[pairs[i + 1]], &a, width);
        }
        else if (a.projected && b.projected)
            m_picture.AddLine(a.x - m_screen.viewport[0], a.y - m_screen.viewport[1], ColourOf(vertices[pairs[i]]),
                              b.x - m_screen.viewport[0], b.y - m_screen.viewport[1], ColourOf(vertices[pairs[i + 1]]),
                              width);
    }
}

void OverlayLines::Draw(const StripVertex& from, const StripVertex& to, double width)
{
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    if (!m_screen.Project(from.point, x0, y0) || !m_screen.Project(to.point, x1, y1))
        return;
    m_picture.AddLine(x0 - m_screen.viewport[0], y0 - m_screen.viewport[1], ColourOf(from), x1 - m_screen.viewport[0],
                      y1 - m_screen.viewport[1], ColourOf(to), width);
}

void OverlayLines::AddPoint(const StripVertex& at, double diameter)
{
    if (GlobeHides(m_eye, at.point, m_radius))
        return;
    double x = 0;
    double y = 0;
    if (m_screen.Project(at.point, x, y))
        m_picture.AddPoint(x - m_screen.viewport[0], y - m_screen.viewport[1], diameter, ColourOf(at));
}
