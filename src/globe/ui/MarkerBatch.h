// MarkerBatch: markers and coloured lines gathered over a frame and drawn in a few steps, as one software renderer needs them.
#pragma once
#include <chrono>
#include <optional>
#include <vector>

#include "globe/GrowingArray.h"
#include "globe/OverlayLines.h"
#include "globe/RowBlocks.h"
#include "globe/TrailStrip.h"
#include "globe/ui/GlobeMarker.h"

// Every change of matrix or colour between small drawings costs a software
// renderer more than the drawings; a batch draws its points, lines and cubes with
// one call each, in the order they were added within each kind, or its points and
// lines into one picture (the aircraft: tens of thousands of lines a frame).
class MarkerBatch
{
public:
    // The marker's shape at its position, in its colour (the coloured arrow's own
    // colours kept). Points of one batch share one size: the first point marker's.
    void AddMarker(const GlobeMarker& marker);
    void AddLine(const StripVertex& from, const StripVertex& to);
    // A line strip, as separate lines.
    void AddStrip(const std::vector<StripVertex>& strip);
    void AddLines(const std::vector<StripVertex>& pairs);
    // Everything of another batch after what this one holds, as if added here.
    void Append(const MarkerBatch& other);

    // Cubes, then points (smoothed), then lines, with the current line width,
    // blending and depth state: the order in which the picture of DrawInto goes over
    // the cubes. Leaves point smoothing on when there are points.
    void Draw() const;
    // Only the cubes, with the current blending and depth test.
    void DrawCubes() const;
    // Only the points and the lines, as Draw draws them.
    void DrawPointsAndLines() const;
    // The points (discs of the first point marker's size), then the lines.
    void DrawInto(OverlayLines& overlay, double lineWidth) const;
    // The same over several calls, for a frame drawn over several turns of the event
    // loop: goes on where the walk stopped, a RowBlocks block of the points, then of
    // the lines' vertices, then of the lines at a time, until the time given has
    // passed (to the end without). True once everything is in the overlay.
    bool DrawIntoOn(OverlayLines& overlay, double lineWidth, RowBlocks& walk,
                    std::optional<std::chrono::steady_clock::time_point> until) const;
    void Clear();
    bool IsEmpty() const { return m_points.empty() && m_lines.empty() && m_cubes.empty(); }
    bool HasCubes() const { return !m_cubes.empty(); }

    // A cube's vertex as the batch hands it to OpenGL: single precision, which a
    // software renderer takes without converting.
    struct Vertex
    {
        float red, green, blue, alpha;
        float x, y, z;
    };

private:
    std::vector<StripVertex> m_points;
    float m_pointSize = 1.0f;
    // The lines, as pairs of indices into their vertices: a strip's inner vertices
    // serve the two lines that meet there.
    GrowingArray<StripVertex> m_lineVertices;
    GrowingArray<unsigned int> m_lines;
    std::vector<Vertex> m_cubes; // quads
    // The lines' vertices as OpenGL takes them, made by each drawing; kept for their
    // memory, as the lines are.
    mutable GrowingArray<Vertex> m_drawnVertices;
};
