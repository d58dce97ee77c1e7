// OverlayTiles: the parts of an overlay picture that hold a drawn pixel, as rows of whole tiles, so that only they go over the view.
#include "globe/OverlayTiles.h"

#include <algorithm>
#include <cstdint>

// Works through the touched part of the picture one band of tiles at a time. A first pass over the
// band's pixel rows marks in `drawn` the tile columns that hold a nonzero pixel; a second joins
// neighbouring marked columns into one rectangle. The touched part is only a bound, so a tile
// inside it can still be wholly 0 and is then dropped.
void NonEmptyTileRuns(const OverlayPixels& picture, std::vector<OverlayRect>& out)
{
    out.clear();
    if (picture.IsEmpty() || picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height)
        return;
    // Touch keeps coordinates as given, even outside the picture, so they are cut to it before
    // they index pixels.
    const int left = std::max(picture.left, 0);
    const int right = std::min(picture.right, picture.width);
    const int bottom = std::max(picture.bottom, 0);
    const int top = std::min(picture.top, picture.height);
    if (left >= right || bottom >= top)
        return;
    const int firstColumn = left / kOverlayTile;
    // Rounded up to take in a partly covered last tile: left 40 and right 70 give columns 1 up to,
    // not including, 3.
    const int endColumn = (right + kOverlayTile - 1) / kOverlayTile;
    std::vector<char> drawn(static_cast<size_t>(endColumn - firstColumn));
    for (int bandStart = bottom - bottom % kOverlayTile; bandStart < top; bandStart += kOverlayTile)
    {
        const int bandBottom = std::max(bandStart, bottom);
        const int bandTop = std::min(bandStart + kOverlayTile, top);
        std::fill(drawn.begin(), drawn.end(), 0);
        for (int y = bandBottom; y < bandTop; ++y)
        {
            const uint32_t* row = &picture.pixels[static_cast<size_t>(y) * picture.width];
            for (int column = firstColumn; column < endColumn; ++column)
            {
                char& seen = drawn[static_cast<size_t>(column - firstColumn)];
                // One nonzero pixel settles a tile, so the band's later rows skip it.
                if (seen)
                    continue;
                const int x0 = std::max(column * kOverlayTile, left);
                const int x1 = std::min((column + 1) * kOverlayTile, right);
                // An or over the whole stretch, which the compiler runs several pixels at a time.
                uint32_t any = 0;
                for (int x = x0; x < x1; ++x)
                    any |= row[x];
                seen = any != 0;
            }
        }
        for (int column = firstColumn; column < endColumn;)
        {
            if (!drawn[static_cast<size_t>(column - firstColumn)])
            {
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < endColumn && drawn[static_cast<size_t>(end - firstColumn)])
                ++end;
            out.push_back(OverlayRect{std::max(column * kOverlayTile, left), std::min(end * kOverlayTile, right),
                                      bandBottom, bandTop});
            column = end;
        }
    }
}
