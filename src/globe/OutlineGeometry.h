// OutlineGeometry: the outlines' line strips laid out once in one vertex array, cut into pieces that a frame draws only when they can show.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "globe/OutlineStrips.h"
#include "globe/ViewCulling.h"

// A run of vertices of one strip. The pieces of a strip share their end vertices, so
// drawing neighbouring pieces draws the strip.
struct OutlinePiece
{
    size_t outline = 0; // the configured entry
    uint32_t first = 0; // index of the first vertex
    uint32_t count = 0; // at least 2
    GeometryBounds bounds;
};

struct OutlineGeometry
{
    // Three single-precision numbers per vertex, as OpenGL draws them.
    std::vector<float> vertices;
    // In the strips' order: outline by outline, strip by strip.
    std::vector<OutlinePiece> pieces;
};

// Pieces of at most this many vertices: small enough that a close view leaves most
// of them out, few enough that testing them costs nothing.
constexpr uint32_t kOutlinePieceVertices = 64;

OutlineGeometry BuildOutlineGeometry(const std::vector<OutlineStrip>& strips,
                                     uint32_t pieceVertices = kOutlinePieceVertices);

// One draw of a run of vertices: pieces that follow each other in a strip make one.
struct OutlineRun
{
    size_t outline = 0;
    int32_t first = 0;
    int32_t count = 0;
};

// The runs of the pieces that may show in the view, in the pieces' order.
void VisibleOutlineRuns(const OutlineGeometry& geometry, const ViewCulling& view, std::vector<OutlineRun>& runs);
