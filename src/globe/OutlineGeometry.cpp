// OutlineGeometry: the outlines' line strips laid out once in one vertex array, cut into pieces that a frame draws only when they can show.
#include "globe/OutlineGeometry.h"

#include <algorithm>

OutlineGeometry BuildOutlineGeometry(const std::vector<OutlineStrip>& strips, uint32_t pieceVertices)
{
    pieceVertices = std::max<uint32_t>(pieceVertices, 2);
    OutlineGeometry geometry;
    for (const OutlineStrip& strip : strips)
    {
        if (strip.vertices.size() < 2)
            continue;
        const uint32_t base = static_cast<uint32_t>(geometry.vertices.size() / 3);
        for (const GlobePoint& v : strip.vertices)
        {
            geometry.vertices.push_back(static_cast<float>(v.x));
            geometry.vertices.push_back(static_cast<float>(v.y));
            geometry.vertices.push_back(static_cast<float>(v.z));
        }
        const uint32_t total = static_cast<uint32_t>(strip.vertices.size());
        // Each piece starts at the last vertex of the one before.
        for (uint32_t start = 0; start + 1 < total; start += pieceVertices - 1)
        {
            const uint32_t count = std::min(pieceVertices, total - start);
            OutlinePiece piece;
            piece.outline = strip.outline;
            piece.first = base + start;
            piece.count = count;
            piece.bounds = BoundsOfPoints(&strip.vertices[start], count);
            geometry.pieces.push_back(piece);
        }
    }
    return geometry;
}

void VisibleOutlineRuns(const OutlineGeometry& geometry, const ViewCulling& view, std::vector<OutlineRun>& runs)
{
    runs.clear();
    for (const OutlinePiece& piece : geometry.pieces)
    {
        if (!view.MayShow(piece.bounds))
            continue;
        const int32_t first = static_cast<int32_t>(piece.first);
        const int32_t count = static_cast<int32_t>(piece.count);
        // Goes on from the run before: the same strip, sharing its last vertex.
        if (!runs.empty() && runs.back().outline == piece.outline && runs.back().first + runs.back().count - 1 == first)
            runs.back().count += count - 1;
        else
            runs.push_back(OutlineRun{piece.outline, first, count});
    }
}
