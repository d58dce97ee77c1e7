// The rules of the globe's surface and sky without a window: tile configs, the cell grid, texture buffers and the compass.
#include <gtest/gtest.h>

#include "globe/CompassPlacement.h"
#include "globe/EarthTileGrid.h"
#include "globe/SphereGeometry.h"
#include "globe/TextureBuffer.h"
#include "globe/TileAtlasLayout.h"
#include "globe/TileConfig.h"

namespace
{

std::vector<std::string> TileNames(const std::string& configText, const std::string& folder = "t")
{
    std::vector<std::string> names;
    ForEachTileFile(folder, ParseTileConfig(configText), [&names](const TileFile& file) {
        names.push_back(file.path.ToStdString());
        return true;
    });
    return names;
}

} // namespace

TEST(TileConfigTest, FieldsAreSplitAtDashes)
{
    struct Case
    {
        std::string text;
        int band;
        int column;
        std::string extension;
    };
    const Case cases[] = {
        {"41-83-jpg", 41, 83, "jpg"},
        {"10-20-png\n", 10, 20, "png\n"},  // the line break stays in the extension
        {"1-2-png-anything", 1, 2, "png"}, // past a third dash nothing counts
        {" 3-4-jpg", 3, 4, "jpg"},
        {"x-4-jpg", 0, 4, "jpg"},
        {"5", 5, 0, ""},
        {std::string(120, '7'), 2147483647, 0, ""}, // only 99 bytes are read; held to int's range
    };
    for (const Case& c : cases)
    {
        const TileConfig config = ParseTileConfig(c.text);
        EXPECT_EQ(config.highestBand, c.band) << c.text;
        EXPECT_EQ(config.highestColumn, c.column) << c.text;
        EXPECT_EQ(config.extension.ToStdString(), c.extension) << c.text;
    }
}

TEST(TileConfigTest, TilesLoadFromTheSouthernBandWithNamesCountedFromTheNorth)
{
    EXPECT_EQ(TileNames("1-2-png"), (std::vector<std::string>{"t/001-000.png", "t/001-001.png", "t/001-002.png",
                                                              "t/000-000.png", "t/000-001.png", "t/000-002.png"}));
    const TileConfig config = ParseTileConfig("1-2-png");
    std::vector<std::pair<int, int>> cells;
    ForEachTileFile("t", config, [&cells](const TileFile& f) {
        cells.emplace_back(f.band, f.column);
        return cells.size() < 2; // the visitor stops the walk
    });
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}}));
}

TEST(EarthTileGridTest, EveryCellHasNineQuadsWithItsWholeTile)
{
    auto all = [](int, int) { return true; };
    EXPECT_EQ(BuildGlobeQuads(EarthTileGridSizeFor(false), 6371, all).size(), 42u * 84u * 9u);
    EXPECT_EQ(BuildGlobeQuads(EarthTileGridSizeFor(true), 6371, all).size(), 11u * 21u * 9u);

    // A tile grid smaller than the globe's leaves the other cells out.
    const auto few = BuildGlobeQuads(EarthTileGridSizeFor(false), 6371,
                                     [](int band, int column) { return band <= 10 && column <= 20; });
    EXPECT_EQ(few.size(), 11u * 21u * 9u);

    // The first ninth of the first cell: south-west corner of the globe, texture
    // coordinates of the tile's lower left third, north up.
    const GlobeQuad& first = few.front();
    EXPECT_EQ(first.band, 0);
    EXPECT_EQ(first.column, 0);
    EXPECT_FLOAT_EQ(first.vertices[0].s, 0);
    EXPECT_FLOAT_EQ(first.vertices[0].t, 1.0f / 3);
    EXPECT_FLOAT_EQ(first.vertices[3].s, 1.0f / 3);
    EXPECT_FLOAT_EQ(first.vertices[3].t, 0);
    const LatLon corner = GetSphereLatLon(6371, first.vertices[1].point);
    EXPECT_NEAR(corner.latitude, -90, 1e-6);
    const LatLon northEast = GetSphereLatLon(6371, first.vertices[2].point);
    EXPECT_NEAR(northEast.latitude, -90 + 180.0 / 42 / 3, 1e-6);
    EXPECT_NEAR(northEast.longitude, -180 + 360.0 / 84 / 3, 1e-6);
}

TEST(EarthTileGridTest, CellOfAPosition)
{
    const GlobeCell london = GlobeCellAt(EarthTileGridSizeFor(false), 51.5, -0.1);
    EXPECT_EQ(london.band, 33);
    EXPECT_EQ(london.column, 41);
    const GlobeCell sydney = GlobeCellAt(EarthTileGridSizeFor(true), -33.9, 151.2);
    EXPECT_EQ(sydney.band, 3);
    EXPECT_EQ(sydney.column, 19);
}

TEST(TextureBufferTest, PictureOfAnySizeBecomesAPowerOfTwoTextureBottomRowFirst)
{
    // 300 x 200, each pixel's red = column % 256, green = row.
    std::vector<unsigned char> rgb(300 * 200 * 3);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
        {
            rgb[(y * 300 + x) * 3] = static_cast<unsigned char>(x % 256);
            rgb[(y * 300 + x) * 3 + 1] = static_cast<unsigned char>(y);
            rgb[(y * 300 + x) * 3 + 2] = 7;
        }
    const TextureBuffer buffer = MakeTextureBuffer(300, 200, rgb.data(), nullptr);
    EXPECT_EQ(buffer.textureWidth, 512);
    EXPECT_EQ(buffer.textureHeight, 256);
    EXPECT_EQ(buffer.bytesPerPixel, 3);
    EXPECT_FLOAT_EQ(300.0f / buffer.textureWidth, 0.5859375f);
    EXPECT_FLOAT_EQ(200.0f / buffer.textureHeight, 0.78125f);
    auto at = [&](int x, int y, int c) { return buffer.pixels[(static_cast<size_t>(y) * 512 + x) * 3 + c]; };
    EXPECT_EQ(at(10, 0, 1), 199); // texture row 0 is the picture's bottom row
    EXPECT_EQ(at(10, 199, 1), 0);
    EXPECT_EQ(at(299, 5, 0), 299 % 256);
    EXPECT_EQ(at(300, 5, 2), 0); // right of the picture: black
    EXPECT_EQ(at(5, 200, 2), 0); // above it: black

    std::vector<unsigned char> square(256 * 256 * 3, 9);
    std::vector<unsigned char> alpha(256 * 256, 200);
    const TextureBuffer withAlpha = MakeTextureBuffer(256, 256, square.data(), alpha.data());
    EXPECT_EQ(withAlpha.textureWidth, 256);
    EXPECT_EQ(withAlpha.textureHeight, 256);
    EXPECT_EQ(withAlpha.bytesPerPixel, 4);
    EXPECT_EQ(withAlpha.pixels[3], 200);

    // Powers of two stay what they are, the large ones too.
    for (int size : {1, 2, 8192, 32768})
        EXPECT_EQ(NextPowerOfTwo(size), size);
    EXPECT_EQ(NextPowerOfTwo(8193), 16384);
    EXPECT_TRUE(MakeTextureBuffer(0, 0, nullptr, nullptr).pixels.empty());
}

TEST(TileAtlasLayoutTest, TheEarthsTilesShareAsFewTexturesAsTheLargestSideAllows)
{
    struct Case
    {
        int largestSide;
        bool anySize;
        size_t blocks;
        int width; // of the first block
        int height;
    };
    const Case cases[] = {
        {4096, true, 1, 84 * 32 + 2, 42 * 32 + 2}, // the whole Earth in one texture
        {4096, false, 1, 4096, 2048},              // rounded up to powers of two
        {2048, true, 2, 42 * 32 + 2, 42 * 32 + 2}, // the columns shared evenly
        {1024, true, 6, 28 * 32 + 2, 21 * 32 + 2},
        {1024, false, 6, 1024, 1024},
        {33, true, 0, 0, 0}, // not one tile with its border fits
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.largestSide << (c.anySize ? " any size" : " powers of two"));
        const TileAtlasLayout layout(42, 84, 32, 32, c.largestSide, c.anySize);
        ASSERT_EQ(layout.Blocks().size(), c.blocks);
        EXPECT_EQ(layout.Fits(), c.blocks > 0);
        if (c.blocks == 0)
        {
            EXPECT_EQ(layout.PlacementOf(0, 0).block, -1);
            continue;
        }
        EXPECT_EQ(layout.Blocks()[0].width, c.width);
        EXPECT_EQ(layout.Blocks()[0].height, c.height);
        int tiles = 0;
        for (const TileAtlasBlock& block : layout.Blocks())
        {
            EXPECT_LE(std::max(block.width, block.height), c.largestSide);
            tiles += block.bands * block.columns;
        }
        EXPECT_EQ(tiles, 42 * 84);
    }

    // London's tile (band 33, column 41) in the one texture: its corners one texel in
    // from the block's corner plus the tiles before it, the tile's size in texels.
    const TileAtlasLayout one(42, 84, 32, 32, 4096, true);
    const TilePlacement london = one.PlacementOf(33, 41);
    EXPECT_EQ(london.block, 0);
    EXPECT_FLOAT_EQ(london.s0, (1 + 41 * 32) / 2690.0f);
    EXPECT_FLOAT_EQ(london.t0, (1 + 33 * 32) / 1346.0f);
    EXPECT_FLOAT_EQ(london.sScale, 32 / 2690.0f);
    EXPECT_FLOAT_EQ(london.tScale, 32 / 1346.0f);
    EXPECT_EQ(one.PlacementOf(42, 0).block, -1);
    const TileAtlasLayout six(42, 84, 32, 32, 1024, true);
    EXPECT_EQ(six.PlacementOf(33, 41).block, 4); // the upper row of blocks, the middle one
    EXPECT_FLOAT_EQ(six.PlacementOf(33, 41).s0, (1 + 13 * 32) / 898.0f);
}

TEST(TileAtlasLayoutTest, EveryTexelOfEveryBlockShowsThePictureAtItsPlace)
{
    // 3 x 4 tiles of 2 x 2 texels; each texel holds its place in the whole picture
    // (x, y from the lower left), so a block's texels tell where they came from.
    constexpr int kBands = 3, kColumns = 4, kEdge = 2;
    auto tileTexels = [](int band, int column) {
        std::vector<unsigned char> texels;
        for (int y = 0; y < kEdge; ++y)
            for (int x = 0; x < kEdge; ++x)
            {
                texels.push_back(static_cast<unsigned char>(column * kEdge + x));
                texels.push_back(static_cast<unsigned char>(band * kEdge + y));
                texels.push_back(200);
            }
        return texels;
    };
    for (const bool anySize : {true, false})
        for (const int side : {6, 8, 64})
        {
            SCOPED_TRACE(testing::Message() << side << (anySize ? " any size" : " powers of two"));
            const TileAtlasLayout layout(kBands, kColumns, kEdge, kEdge, side, anySize);
            ASSERT_TRUE(layout.Fits());
            std::vector<std::vector<unsigned char>> blocks;
            for (const TileAtlasBlock& block : layout.Blocks())
                blocks.emplace_back(static_cast<size_t>(block.width) * block.height * 3, 0);
            for (int band = 0; band < kBands; ++band)
                for (int column = 0; column < kColumns; ++column)
                    layout.CopyTile(band, column, tileTexels(band, column).data(), 3, blocks);
            for (size_t k = 0; k < blocks.size(); ++k)
            {
                const TileAtlasBlock& block = layout.Blocks()[k];
                int wrong = 0;
                for (int y = 0; y < block.height; ++y)
                    for (int x = 0; x < block.width; ++x)
                    {
                        // One texel in from the block's corner, held to the picture.
                        const int px = std::clamp(block.firstColumn * kEdge + x - 1, 0, kColumns * kEdge - 1);
                        const int py = std::clamp(block.firstBand * kEdge + y - 1, 0, kBands * kEdge - 1);
                        const unsigned char* texel = &blocks[k][(static_cast<size_t>(y) * block.width + x) * 3];
                        wrong += texel[0] != px || texel[1] != py || texel[2] != 200;
                    }
                EXPECT_EQ(wrong, 0) << "block " << k;
            }
            // A tile's texture coordinates 0 and 1 fall on its outer texels' outer edges.
            const TilePlacement at = layout.PlacementOf(2, 3);
            const TileAtlasBlock& block = layout.Blocks()[at.block];
            EXPECT_FLOAT_EQ(at.s0 * block.width, 1 + (3 - block.firstColumn) * kEdge);
            EXPECT_FLOAT_EQ((at.t0 + at.tScale) * block.height, 1 + (3 - block.firstBand) * kEdge);
        }
}

TEST(CompassPlacementTest, TopRightCornerScaledWithTheView)
{
    const CompassPlacement compass = PlaceCompass(800, 600);
    EXPECT_FLOAT_EQ(compass.halfSize, 64);
    EXPECT_FLOAT_EQ(compass.centreX, 716);
    EXPECT_FLOAT_EQ(compass.centreY, 516);
    EXPECT_FLOAT_EQ(PlaceCompass(1200, 2400).halfSize, 128);
}
