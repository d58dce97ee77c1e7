// OverlayLines: the frame's lines and points of the model drawn into a LinePicture, projected as the view projects them, without what the globe hides.
#pragma once
#include <span>
#include <vector>

#include "globe/GrowingArray.h"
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
    explicit OverlayLines(LinePicture& picture) : m_picture(picture) {}
    OverlayLines(const ScreenTransform& screen, const GlobePoint& eye, double globeRadius, LinePicture& picture)
        : m_picture(picture)
    {
        SetView(screen, eye, globeRadius);
    }
    // The frame's projection, eye and globe.
    void SetView(const ScreenTransform& screen, const GlobePoint& eye, double globeRadius)
    {
        m_screen = screen;
        m_eye = eye;
        m_radius = globeRadius;
    }

    void AddLine(const StripVertex& from, const StripVertex& to, double width);
    // The lines between pairs of the vertices (indices, two a line), in order: each
    // vertex, shared by the lines of a strip, is tested and projected once.
    void AddLines(std::span<const StripVertex> vertices, std::span<const unsigned int> pairs, double width);
    void AddPoint(const StripVertex& at, double diameter);
    // AddLines in two steps over parts, for a frame drawn over several turns of the
    // event loop: first every vertex, each part of them at its place, is tested and
    // projected; then the lines of pairs [first, end) (counted in lines) are added,
    // in order, as AddLines adds them.
    void SeeVertices(std::span<const StripVertex> vertices, size_t first, size_t end);
    void AddSeenLines(std::span<const StripVertex> vertices, std::span<const unsigned int> pairs, size_t first,
                      size_t end, double width);

private:
    void Draw(const StripVertex& from, const StripVertex& to, double width);

    // A vertex's test and projection.
    struct Seen
    {
        bool hidden = false;
        bool projected = false;
        double x = 0;
        double y = 0;
    };
    // A line from its seen end to its hidden one, as far as it is seen; the seen
    // end's projection when it is known.
    void AddCut(const StripVertex& near, const StripVertex& far, const Seen* nearSeen, double width);
    GrowingArray<Seen> m_seen; // kept from frame to frame: tens of thousands of vertices

    ScreenTransform m_screen;
    GlobePoint m_eye;
    double m_radius = 0;
    LinePicture& m_picture;
};
