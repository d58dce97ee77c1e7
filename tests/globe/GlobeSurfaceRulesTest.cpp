// The rules of the globe's surface and sky without a window: tile configs, the cell grid, texture buffers and the compass.
#include <gtest/gtest.h>

#include "globe/CompassPlacement.h"
#include "globe/EarthTileGrid.h"
#include "globe/SphereGeometry.h"
#include "globe/TextureBuffer.h"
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

TEST(CompassPlacementTest, TopRightCornerScaledWithTheView)
{
    const CompassPlacement compass = PlaceCompass(800, 600);
    EXPECT_FLOAT_EQ(compass.halfSize, 64);
    EXPECT_FLOAT_EQ(compass.centreX, 716);
    EXPECT_FLOAT_EQ(compass.centreY, 516);
    EXPECT_FLOAT_EQ(PlaceCompass(1200, 2400).halfSize, 128);
}
