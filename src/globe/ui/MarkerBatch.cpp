// MarkerBatch: markers and coloured lines gathered over a frame and drawn in a few steps, as one software renderer needs them.
#include "globe/ui/MarkerBatch.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>

#include "globe/GlobeCamera.h"
#include "globe/MarkerGeometry.h"
#include "globe/SphereGeometry.h"

// The vertices go to OpenGL as interleaved arrays: four floats of colour, three of position.
static_assert(offsetof(MarkerBatch::Vertex, x) == 4 * sizeof(float) &&
              sizeof(MarkerBatch::Vertex) == 7 * sizeof(float));

namespace
{

// The position narrows to float here: cubes pass through as they are added, points and lines only
// when OpenGL draws them, since the batch holds those as StripVertex with a GlobePoint.
MarkerBatch::Vertex MakeVertex(float red, float green, float blue, const GlobePoint& point, float alpha = 1.0f)
{
    return MarkerBatch::Vertex{
        red, green, blue, alpha, static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

// Colour components run from 0 to 1. The alpha stays as StripVertex initialises it, because a
// marker's colour is given here without one.
StripVertex MakeStripVertex(float red, float green, float blue, const GlobePoint& point)
{
    StripVertex v;
    v.red = red;
    v.green = green;
    v.blue = blue;
    v.point = point;
    return v;
}

// s is half the edge: with s = 2 around x = 10 the cube spans x = 8 to 12. The faces follow the
// coordinate axes whatever the marker's track. Each cube adds 24 vertices, four for each face, as
// GL_QUADS expects; the corners run counterclockwise seen from outside, so a changed order would
// turn a face's front inwards.
void AddCube(std::vector<MarkerBatch::Vertex>& quads, float red, float green, float blue, const GlobePoint& centre,
             double s)
{
    // Faces z = +s, z = -s, y = +s, y = -s, x = +s, x = -s.
    static const double corners[6][4][3] = {
        {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}, {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},
    };
    for (const auto& face : corners)
        for (const auto& c : face)
            quads.push_back(MakeVertex(red, green, blue, centre + GlobePoint{c[0] * s, c[1] * s, c[2] * s}));
}

// OpenGL keeps these addresses and reads the memory at the draw call, so the array must not grow
// or go away in between. Both pointers step by a whole Vertex, 28 bytes, with the position 16
// bytes in.
void PointArraysAt(const MarkerBatch::Vertex* vertices)
{
    glVertexPointer(3, GL_FLOAT, sizeof(MarkerBatch::Vertex), &vertices->x);
    glColorPointer(4, GL_FLOAT, sizeof(MarkerBatch::Vertex), &vertices->red);
}

void DrawArray(GLenum mode, const std::vector<MarkerBatch::Vertex>& vertices)
{
    if (vertices.empty())
        return;
    PointArraysAt(vertices.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

// The strip's vertices as OpenGL takes them, into a buffer kept from frame to frame
// (OpenGL has read it once a draw call returns).
void ToVertices(std::span<const StripVertex> strip, GrowingArray<MarkerBatch::Vertex>& vertices)
{
    // Whatever the buffer held is replaced, so vertex i of the strip becomes vertex i of the
    // buffer and indices into the one fit the other.
    vertices.clear();
    vertices.reserve(strip.size());
    for (const StripVertex& v : strip)
        vertices.push_back(MakeVertex(v.red, v.green, v.blue, v.point, v.alpha));
}

} // namespace

void MarkerBatch::AddMarker(const GlobeMarker& marker)
{
    MarkerPose pose;
    pose.position = marker.m_position;
    pose.radialReference = marker.m_radialReference;
    pose.track = marker.m_track;
    // Without a camera the pose keeps its default eye.
    if (marker.m_camera)
        pose.eye =
            GetSpherePoint(marker.m_camera->m_distance, marker.m_camera->m_latitude, marker.m_camera->m_longitude);
    const MarkerShape shape = BuildMarkerShape(marker.m_markerType, pose);
    const float red = marker.m_colour.Red() / 255.0f;
    const float green = marker.m_colour.Green() / 255.0f;
    const float blue = marker.m_colour.Blue() / 255.0f;

    switch (shape.kind)
    {
    case MarkerKind::Nothing: return;
    case MarkerKind::Point:
        // One draw call takes one point size, so the first point decides: sizes 5 and then 8 are
        // both drawn at 5. The test must come before the push, which makes the list non-empty.
        if (m_points.empty())
            m_pointSize = marker.m_size;
        m_points.push_back(MakeStripVertex(red, green, blue, marker.m_position));
        return;
    case MarkerKind::Cube: AddCube(m_cubes, red, green, blue, marker.m_position, marker.m_size); return;
    case MarkerKind::Lines: break;
    }
    // Segment ends are offsets from the marker's position. A segment with a colour of its own
    // keeps it, the others take the marker's.
    for (const MarkerSegment& s : shape.segments)
    {
        const float r = s.ownColour ? s.red : red;
        const float g = s.ownColour ? s.green : green;
        const float b = s.ownColour ? s.blue : blue;
        AddLine(MakeStripVertex(r, g, b, marker.m_position + s.from),
                MakeStripVertex(r, g, b, marker.m_position + s.to));
    }
}

// Two new vertices for each call, none shared with earlier lines: with 6 vertices held, the line
// becomes the index pair 6, 7. m_lines thus keeps an even length, which DrawIntoOn relies on when
// it halves it.
void MarkerBatch::AddLine(const StripVertex& from, const StripVertex& to)
{
    const auto first = static_cast<unsigned int>(m_lineVertices.size());
    m_lineVertices.push_back(from);
    m_lineVertices.push_back(to);
    m_lines.push_back(first);
    m_lines.push_back(first + 1);
}

// A strip of n vertices gives n - 1 lines: four vertices added after ten become the pairs 10-11,
// 11-12 and 12-13. With fewer than two there is no line, and nothing is stored.
void MarkerBatch::AddStrip(const std::vector<StripVertex>& strip)
{
    if (strip.size() < 2)
        return;
    const auto first = static_cast<unsigned int>(m_lineVertices.size());
    m_lineVertices.append(strip);
    for (unsigned int i = 1; i < strip.size(); ++i)
    {
        m_lines.push_back(first + i - 1);
        m_lines.push_back(first + i);
    }
}

void MarkerBatch::AddLines(const std::vector<StripVertex>& pairs)
{
    // Comparing i + 1 with the size leaves out an unpaired last vertex, and an empty list ends at
    // once where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        AddLine(pairs[i], pairs[i + 1]);
}

void MarkerBatch::Append(const MarkerBatch& other)
{
    // Decided before the points are inserted, while an empty list still shows that this batch has
    // no size of its own.
    if (m_points.empty() && !other.m_points.empty())
        m_pointSize = other.m_pointSize;
    m_points.insert(m_points.end(), other.m_points.begin(), other.m_points.end());
    // The other batch's indices count from its own first vertex, so they are shifted by the number
    // held here before its vertices are appended: with 6 held, its pair 0, 1 becomes 6, 7. Taken
    // after the append, the offset would point past them.
    const auto offset = static_cast<unsigned int>(m_lineVertices.size());
    m_lineVertices.append(other.m_lineVertices);
    m_lines.reserve(m_lines.size() + other.m_lines.size());
    for (const unsigned int index : other.m_lines)
        m_lines.push_back(offset + index);
    m_cubes.insert(m_cubes.end(), other.m_cubes.begin(), other.m_cubes.end());
}

void MarkerBatch::Draw() const
{
    DrawCubes();
    DrawPointsAndLines();
}

void MarkerBatch::DrawCubes() const
{
    if (m_cubes.empty())
        return;
    // Saves the array switches and pointers, so that the pop gives the caller's arrays back.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    DrawArray(GL_QUADS, m_cubes);
    glPopClientAttrib();
}

void MarkerBatch::DrawPointsAndLines() const
{
    if (m_points.empty() && m_lines.empty())
        return;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    if (!m_points.empty())
    {
        // The pop below restores client state only, so smoothing and the point size outlast this
        // call.
        glEnable(GL_POINT_SMOOTH);
        glPointSize(m_pointSize);
        ToVertices(m_points, m_drawnVertices);
        PointArraysAt(m_drawnVertices.data());
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(m_drawnVertices.size()));
    }
    if (!m_lines.empty())
    {
        // The buffer that held the points is filled again, which is possible because their draw
        // call has returned. All line vertices are converted in order, as m_lines refers to them
        // by position.
        ToVertices(std::span<const StripVertex>(m_lineVertices.data(), m_lineVertices.size()), m_drawnVertices);
        PointArraysAt(m_drawnVertices.data());
        glDrawElements(GL_LINES, static_cast<GLsizei>(m_lines.size()), GL_UNSIGNED_INT, m_lines.data());
    }
    glPopClientAttrib();
}

// A fresh walk with no time limit, so a single call reaches the end.
void MarkerBatch::DrawInto(OverlayLines& overlay, double lineWidth) const
{
    RowBlocks walk;
    DrawIntoOn(overlay, lineWidth, walk, std::nullopt);
}

// The position is kept in the caller's walk and not in the batch, so the same walk must be passed
// each time and the batch left unchanged until this returns true; otherwise the counts and ranges
// would no longer match what was already drawn.
bool MarkerBatch::DrawIntoOn(OverlayLines& overlay, double lineWidth, RowBlocks& walk,
                             std::optional<std::chrono::steady_clock::time_point> until) const
{
    // Vertices and lines are a few a trail point, and quick each: blocks of many.
    constexpr size_t kPerRow = 16;
    // Rows are rounded up so that a partial one counts: 40 vertices make (40 + 15) / 16 = 3 rows,
    // the last covering 32 to 40 through the min below. Lines are half the indices: 50 indices are
    // 25 lines, so 2 rows. Points count singly.
    const size_t counts[] = {m_points.size(), (m_lineVertices.size() + kPerRow - 1) / kPerRow,
                             (m_lines.size() / 2 + kPerRow - 1) / kPerRow};
    return walk.WalkOn(
        std::size(counts), [&](size_t part) { return counts[part]; },
        [&](size_t part, size_t first, size_t end) {
            // Lines come last because each may refer to any of the vertices, which must all have
            // been through SeeVertices first.
            if (part == 0)
            {
                for (size_t i = first; i < end; ++i)
                    overlay.AddPoint(m_points[i], m_pointSize);
            }
            else if (part == 1)
                overlay.SeeVertices(m_lineVertices, first * kPerRow, std::min(end * kPerRow, m_lineVertices.size()));
            else
                overlay.AddSeenLines(m_lineVertices, m_lines, first * kPerRow,
                                     std::min(end * kPerRow, m_lines.size() / 2), lineWidth);
        },
        until);
}

// Vertices and indices must be emptied together, as new indices are counted from the vertices
// held. The point size may stay, since the next first point sets it.
void MarkerBatch::Clear()
{
    m_points.clear();
    m_lineVertices.clear();
    m_lines.clear();
    m_cubes.clear();
}
