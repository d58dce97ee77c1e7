// EarthTileGrid: the tile grid of the textured Earth: its cells (bands from the south pole, columns from 180 degrees west), one tile each, and the quads they are drawn with.
#pragma once
#include <functional>
#include <vector>

#include "globe/GlobePoint.h"

// 42 x 84 cells, or 11 x 21 in low-spec mode.
struct EarthTileGridSize
{
    int bandSteps;   // highest band number
    int columnSteps; // highest column number
};
EarthTileGridSize EarthTileGridSizeFor(bool lowSpec);

struct GlobeVertex
{
    float s;
    float t;
    GlobePoint point;
};

// One ninth of a cell, drawn with the whole tile of its cell mapped over the cell.
struct GlobeQuad
{
    int band;
    int column;
    GlobeVertex vertices[4]; // in quad-strip order
};

// Every drawn ninth of every cell in drawing order (bands northwards, columns
// eastwards, then longitude and latitude thirds). Cells whose tile is missing (the
// predicate says no, or the band or column lies past 179 or 359) are left out.
std::vector<GlobeQuad> BuildGlobeQuads(const EarthTileGridSize& size, double radius,
                                       const std::function<bool(int band, int column)>& hasTile);

// The cell a position falls in, for a grid size.
struct GlobeCell
{
    int band;
    int column;
};
GlobeCell GlobeCellAt(const EarthTileGridSize& size, double latitude, double longitude);
