// EarthTileGrid: the tile grid of the textured Earth: its cells (bands from the south pole, columns from 180 degrees west), one tile each, and the quads they are drawn with.
#include "globe/EarthTileGrid.h"

#include <cmath>

#include "globe/SphereGeometry.h"

namespace
{
// The largest band and column numbers (exclusive) the globe looks tiles up for.
constexpr int kBandLimit = 180;
constexpr int kColumnLimit = 360;
} // namespace

// The sizes hold the last index, not the count: 41 and 83 mean 42 bands and 84 columns, each about
// 4.29 degrees wide.
EarthTileGridSize EarthTileGridSizeFor(bool lowSpec)
{
    return lowSpec ? EarthTileGridSize{10, 20} : EarthTileGridSize{41, 83};
}

std::vector<GlobeQuad> BuildGlobeQuads(const EarthTileGridSize& size, double radius,
                                       const std::function<bool(int band, int column)>& hasTile)
{
    const double bandHeight = 180.0 / (size.bandSteps + 1);
    const double columnWidth = 360.0 / (size.columnSteps + 1);
    std::vector<GlobeQuad> quads;
    for (int i = 0; i <= size.bandSteps; ++i)
        for (int j = 0; j <= size.columnSteps; ++j)
        {
            // The limits are tested first, so hasTile is never asked about a cell outside them.
            if (i >= kBandLimit || j >= kColumnLimit || !hasTile(i, j))
                continue;
            // Each cell is split into 3 x 3 flat quads, which follow the sphere's curve more
            // closely than one would.
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                {
                    const double lon0 = (j + a / 3.0) * columnWidth - 180;
                    const double lon1 = (j + (a + 1) / 3.0) * columnWidth - 180;
                    const double lat0 = (i + b / 3.0) * bandHeight - 90;
                    const double lat1 = (i + (b + 1) / 3.0) * bandHeight - 90;
                    // Texture coordinates run from 0 to 1 across the whole cell, t growing
                    // northwards, so the nine quads share one tile.
                    const float s0 = a / 3.0f;
                    const float s1 = (a + 1) / 3.0f;
                    const float t0 = b / 3.0f;
                    const float t1 = (b + 1) / 3.0f;
                    // Corners go north-west, south-west, north-east, south-east: the zigzag of a
                    // triangle strip, not a walk round the edge.
                    quads.push_back(GlobeQuad{i,
                                              j,
                                              {{s0, t1, GetSpherePoint(radius, lat1, lon0)},
                                               {s0, t0, GetSpherePoint(radius, lat0, lon0)},
                                               {s1, t1, GetSpherePoint(radius, lat1, lon1)},
                                               {s1, t0, GetSpherePoint(radius, lat0, lon1)}}});
                }
        }
    return quads;
}

// Inverse of the cell layout in BuildGlobeQuads, so both must use the same widths. In the 42 x 84
// grid, latitude 50 and longitude 10 give 140 / 4.286 = 32.67 and 190 / 4.286 = 44.33: band 32,
// column 44. Nothing is clamped to the grid.
GlobeCell GlobeCellAt(const EarthTileGridSize& size, double latitude, double longitude)
{
    const double bandHeight = 180.0 / (size.bandSteps + 1);
    const double columnWidth = 360.0 / (size.columnSteps + 1);
    // Flooring before the cast puts values just below the lower edge in cell -1; the cast alone
    // would round them up to 0.
    return GlobeCell{static_cast<int>(std::floor((latitude + 90) / bandHeight)),
                     static_cast<int>(std::floor((longitude + 180) / columnWidth))};
}
