// OverlayTiles: the parts of an overlay picture that hold a drawn pixel, as rows of whole tiles, so that only they go over the view.
#pragma once
#include <vector>

#include "globe/OverlayPixels.h"

// A rectangle of the picture, [left, right) x [bottom, top).
struct OverlayRect
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    bool operator==(const OverlayRect&) const = default;
};

// A software renderer blends every pixel a quad covers, even where the picture is
// wholly transparent, and the part drawn on spans the view as soon as a few texts
// lie far apart. Putting over the view only the tiles that hold a drawn pixel shows
// the same (a transparent pixel leaves the view as it is) at a part of the cost.
inline constexpr int kOverlayTile = 32;

// The tiles of the picture's part drawn on (tiles counted from the picture's corner,
// kOverlayTile pixels square) that hold any pixel other than 0, cut to that part;
// tiles next to each other in a row of tiles make one rectangle. Rows of tiles from
// the bottom, each from the left. Replaces what out held.
void NonEmptyTileRuns(const OverlayPixels& picture, std::vector<OverlayRect>& out);
