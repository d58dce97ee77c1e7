// The tiles of an overlay picture that hold a drawn pixel.
#include <gtest/gtest.h>

#include "globe/OverlayTiles.h"

namespace
{
struct Dot
{
    int x;
    int y;
};

OverlayPixels PictureWith(int width, int height, std::initializer_list<Dot> dots)
{
    OverlayPixels picture;
    picture.Begin(width, height);
    for (const Dot& dot : dots)
    {
        picture.Row(dot.y)[dot.x] = 0x80402010u;
        picture.Touch(dot.x, dot.x + 1, dot.y, dot.y + 1);
    }
    return picture;
}
} // namespace

TEST(OverlayTiles, OnlyTilesWithADrawnPixelAreKeptAndNeighboursInARowMakeOneRectangle)
{
    constexpr int T = kOverlayTile;
    struct Case
    {
        const char* name;
        std::initializer_list<Dot> dots;
        std::vector<OverlayRect> expected;
    };
    const Case cases[] = {
        {"nothing drawn", {}, {}},
        // The part drawn on cuts the tile: one pixel covers one pixel.
        {"one pixel", {{40, 50}}, {{40, 41, 50, 51}}},
        // Far apart on one row of tiles: two rectangles, each cut to the part drawn on.
        {"two far apart",
         {{1, 1}, {5 * T + 3, T - 1}},
         {{1, T, 1, T}, {5 * T, 5 * T + 4, 1, T}}},
        // Tiles next to each other make one rectangle; the empty tile between rows is skipped.
        {"neighbours and rows",
         {{T - 1, 2}, {T, 3}, {2 * T + 5, 3 * T + 1}},
         {{T - 1, 2 * T, 2, T}, {2 * T, 2 * T + 6, 3 * T, 3 * T + 2}}},
        // The last tiles of the picture are only as large as the picture.
        {"picture's edges", {{0, 0}, {199, 99}}, {{0, T, 0, T}, {6 * T, 200, 3 * T, 100}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OverlayPixels picture = PictureWith(200, 100, c.dots);
        std::vector<OverlayRect> runs{{9, 9, 9, 9}}; // replaced
        NonEmptyTileRuns(picture, runs);
        EXPECT_EQ(runs, c.expected);
    }
}
