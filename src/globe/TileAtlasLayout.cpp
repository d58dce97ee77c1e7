// TileAtlasLayout: how the tiles of a tile grid share a few large textures, each a block of neighbouring tiles inside a one-texel border taken from the tiles around it.
#include "globe/TileAtlasLayout.h"

#include <algorithm>
#include <cstring>

#include "globe/TextureBuffer.h"

namespace
{

// The texture side for a run of texels with a border texel at either end.
int SideFor(int texels, bool anySize)
{
    return anySize ? texels + 2 : NextPowerOfTwo(texels + 2);
}

// How many tiles of the edge fit in a row of the largest side, border included.
int TilesPerSide(int edge, int largestSide, bool anySize)
{
    if (edge <= 0)
        return 0;
    int count = std::max(0, (largestSide - 2) / edge);
    while (count > 0 && SideFor(count * edge, anySize) > largestSide)
        --count;
    return count;
}

// Tiles per block that share a count of tiles about evenly among as few blocks as fit.
int EvenShare(int count, int most)
{
    const int blocks = (count + most - 1) / most;
    return (count + blocks - 1) / blocks;
}

// The texels [first, end) of one axis of a block that show texels of the given tile:
// block texel x shows picture texel (firstTile x edge + x - 1), held to the picture.
struct AxisRun
{
    int first;
    int end;
};

AxisRun RunOfTile(int tile, int tiles, int edge, int blockFirstTile, int side)
{
    const int offset = blockFirstTile * edge - 1; // picture texel of block texel 0
    int first = tile * edge - offset;
    int end = (tile + 1) * edge - offset;
    if (tile == 0)
        first = std::min(first, 0);
    if (tile == tiles - 1)
        end = std::max(end, side);
    return AxisRun{std::max(first, 0), std::min(end, side)};
}

} // namespace

TileAtlasLayout::TileAtlasLayout(int bands, int columns, int tileWidth, int tileHeight, int largestSide, bool anySize)
    : m_bands(bands), m_columns(columns), m_tileWidth(tileWidth), m_tileHeight(tileHeight)
{
    const int mostColumns = TilesPerSide(tileWidth, largestSide, anySize);
    const int mostBands = TilesPerSide(tileHeight, largestSide, anySize);
    if (bands <= 0 || columns <= 0 || mostColumns <= 0 || mostBands <= 0)
        return;
    m_columnsPerBlock = EvenShare(columns, mostColumns);
    m_bandsPerBlock = EvenShare(bands, mostBands);
    for (int band = 0; band < bands; band += m_bandsPerBlock)
        for (int column = 0; column < columns; column += m_columnsPerBlock)
        {
            const int blockBands = std::min(m_bandsPerBlock, bands - band);
            const int blockColumns = std::min(m_columnsPerBlock, columns - column);
            m_blocks.push_back(TileAtlasBlock{band, column, blockBands, blockColumns,
                                              SideFor(blockColumns * tileWidth, anySize),
                                              SideFor(blockBands * tileHeight, anySize)});
        }
}

TilePlacement TileAtlasLayout::PlacementOf(int band, int column) const
{
    TilePlacement placement;
    if (!Fits() || band < 0 || column < 0 || band >= m_bands || column >= m_columns)
        return placement;
    const int blocksPerRow = (m_columns + m_columnsPerBlock - 1) / m_columnsPerBlock;
    placement.block = (band / m_bandsPerBlock) * blocksPerRow + column / m_columnsPerBlock;
    const TileAtlasBlock& block = m_blocks[placement.block];
    placement.s0 = static_cast<float>(1 + (column - block.firstColumn) * m_tileWidth) / block.width;
    placement.t0 = static_cast<float>(1 + (band - block.firstBand) * m_tileHeight) / block.height;
    placement.sScale = static_cast<float>(m_tileWidth) / block.width;
    placement.tScale = static_cast<float>(m_tileHeight) / block.height;
    return placement;
}

void TileAtlasLayout::CopyTile(int band, int column, const unsigned char* texels, int bytesPerPixel,
                               std::vector<std::vector<unsigned char>>& blocks) const
{
    if (!texels || band < 0 || column < 0 || band >= m_bands || column >= m_columns)
        return;
    const int bpp = bytesPerPixel;
    for (size_t k = 0; k < m_blocks.size() && k < blocks.size(); ++k)
    {
        const TileAtlasBlock& block = m_blocks[k];
        const AxisRun xs = RunOfTile(column, m_columns, m_tileWidth, block.firstColumn, block.width);
        const AxisRun ys = RunOfTile(band, m_bands, m_tileHeight, block.firstBand, block.height);
        if (xs.first >= xs.end || ys.first >= ys.end)
            continue;
        std::vector<unsigned char>& pixels = blocks[k];
        if (pixels.size() < static_cast<size_t>(block.width) * block.height * bpp)
            continue;
        for (int y = ys.first; y < ys.end; ++y)
        {
            const int pictureY = std::clamp(block.firstBand * m_tileHeight + y - 1, 0, m_bands * m_tileHeight - 1);
            const unsigned char* tileRow =
                texels + static_cast<size_t>(pictureY - band * m_tileHeight) * m_tileWidth * bpp;
            unsigned char* row = &pixels[static_cast<size_t>(y) * block.width * bpp];
            for (int x = xs.first; x < xs.end;)
            {
                const int pictureX =
                    std::clamp(block.firstColumn * m_tileWidth + x - 1, 0, m_columns * m_tileWidth - 1);
                const int tileX = pictureX - column * m_tileWidth;
                // Inside the tile the texels run on; past the picture's edge one repeats.
                int run = 1;
                if (block.firstColumn * m_tileWidth + x - 1 == pictureX)
                    run = std::min(xs.end - x, m_tileWidth - tileX);
                std::memcpy(row + static_cast<size_t>(x) * bpp, tileRow + static_cast<size_t>(tileX) * bpp,
                            static_cast<size_t>(run) * bpp);
                x += run;
            }
        }
    }
}
