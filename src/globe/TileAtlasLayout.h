// TileAtlasLayout: how the tiles of a tile grid share a few large textures, each a block of neighbouring tiles inside a one-texel border taken from the tiles around it.
#pragma once
#include <vector>

// One large texture: a block of tiles laid side by side as on the globe (bands from
// the south at the bottom, columns from the west at the left), starting one texel in
// from its lower left corner. Every texel around and beyond the block holds the
// texel of the whole picture at that place (the picture's edge texel past its edge),
// so filtering and mipmaps across the block's edge see the true neighbours.
struct TileAtlasBlock
{
    int firstBand;
    int firstColumn;
    int bands;
    int columns;
    int width; // texture size in texels
    int height;
};

// Where a tile's texture coordinates land in its block: (s, t) of the tile becomes
// (s0 + s x sScale, t0 + t x tScale).
struct TilePlacement
{
    int block = -1;
    float s0 = 0.0f;
    float t0 = 0.0f;
    float sScale = 1.0f;
    float tScale = 1.0f;
};

class TileAtlasLayout
{
public:
    // A grid of bands x columns tiles of tileWidth x tileHeight texels, in textures of
    // at most largestSide texels a side, rounded up to powers of two unless anySize.
    // The blocks share the columns and the bands about evenly.
    TileAtlasLayout(int bands, int columns, int tileWidth, int tileHeight, int largestSide, bool anySize);

    // False when not one tile with its border fits in the largest texture.
    bool Fits() const { return !m_blocks.empty(); }
    const std::vector<TileAtlasBlock>& Blocks() const { return m_blocks; }
    int TileWidth() const { return m_tileWidth; }
    int TileHeight() const { return m_tileHeight; }

    TilePlacement PlacementOf(int band, int column) const;

    // Copies a tile's texels (tileWidth x tileHeight, bottom row first, bytesPerPixel
    // each) to every place of every block that shows them: the block's own and the
    // borders and margins of the blocks beside it. blocks[k] holds block k's texels
    // (width x height, bottom row first), already sized.
    void CopyTile(int band, int column, const unsigned char* texels, int bytesPerPixel,
                  std::vector<std::vector<unsigned char>>& blocks) const;

private:
    int m_bands;
    int m_columns;
    int m_tileWidth;
    int m_tileHeight;
    int m_bandsPerBlock = 0;
    int m_columnsPerBlock = 0;
    std::vector<TileAtlasBlock> m_blocks;
};
