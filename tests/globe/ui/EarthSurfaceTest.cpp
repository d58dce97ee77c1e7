// Window tests of the Earth's surface under Xvfb: no seam where tiles meet, and the tiles in a few shared textures.
#include <gtest/gtest.h>

#include <wx/image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "globe/ui/zrSphereTexturer.h"
#include "support/GlobeTestTextures.h"

#include "GlobeViewFixture.h"

namespace
{

constexpr int kEdge = 32;        // tile edge in pixels, as the data set's tiles
constexpr int kHighestBand = 11; // 12 x 22 tiles from the south-west of the grid
constexpr int kHighestColumn = 21;
constexpr int kCornerBand = 6;    // the tile corner under the camera: 64.3 S
constexpr int kCornerColumn = 11; //                                     132.9 W
constexpr int kLevelsPerPixel = 4;

// One picture cut into tiles: red rises eastwards and green northwards, evenly across
// tile edges, both 128 at the corner under the camera; blue is constant.
void WriteGradientTiles(const wxString& tiles)
{
    for (int band = 0; band <= kHighestBand; ++band)
        for (int column = 0; column <= kHighestColumn; ++column)
        {
            wxImage tile(kEdge, kEdge);
            for (int y = 0; y < kEdge; ++y)
                for (int x = 0; x < kEdge; ++x)
                {
                    const int east = column * kEdge + x - kCornerColumn * kEdge;
                    const int north = band * kEdge + (kEdge - 1 - y) - kCornerBand * kEdge;
                    tile.SetRGB(x, y, static_cast<unsigned char>(std::clamp(128 + kLevelsPerPixel * east, 0, 255)),
                                static_cast<unsigned char>(std::clamp(128 + kLevelsPerPixel * north, 0, 255)), 90);
                }
            tile.SaveFile(wxString::Format("%s/%03d-%03d.png", tiles, kHighestBand - band, column), wxBITMAP_TYPE_PNG);
        }
    FILE* config = std::fopen((tiles + "/config.txt").utf8_str(), "wb");
    ASSERT_NE(config, nullptr);
    std::fprintf(config, "%d-%d-png", kHighestBand, kHighestColumn);
    std::fclose(config);
}

// The largest step of a channel between neighbouring pixels of a line, inside the
// middle pixels and away from them.
struct Steps
{
    int acrossEdge = 0;
    int insideTiles = 0;
};

Steps StepsAlong(const wxImage& shot, bool horizontal, int line, int channel, int edgeAt)
{
    auto value = [&](int along) {
        const int x = horizontal ? along : line;
        const int y = horizontal ? line : along;
        const unsigned char* rgb = shot.GetData() + (static_cast<size_t>(y) * shot.GetWidth() + x) * 3;
        return static_cast<int>(rgb[channel]);
    };
    Steps steps;
    for (int along = edgeAt - 120; along < edgeAt + 120; ++along)
    {
        const int step = std::abs(value(along + 1) - value(along));
        int& kept = std::abs(along - edgeAt) <= 4 ? steps.acrossEdge : steps.insideTiles;
        kept = std::max(kept, step);
    }
    return steps;
}

// Loads the view's tile folder into a texturer of its own once, while the view's
// context is current, and keeps how many textures it took.
class TextureCountProbe : public GlobeLayer
{
public:
    explicit TextureCountProbe(size_t& count) : m_count(count) {}
    void Draw(const GlobeFrameContext&) override
    {
        if (m_count != 0)
            return;
        zrSphereTexturer texturer;
        texturer.LoadTextureTiles("textures/tiles");
        m_count = texturer.TextureCount();
    }

private:
    size_t& m_count;
};

class EarthSurfaceTest : public GLScreenTest
{
protected:
    void TearDown() override
    {
        zrSphereTexturer::LimitAtlasSide(0);
        GLScreenTest::TearDown();
    }
};

} // namespace

TEST_F(EarthSurfaceTest, NoSeamWhereTilesMeetInOneTextureOrBetweenTwo)
{
    // The driver's largest texture holds every tile; 384 texels hold 11 x 11 tiles, so
    // the corner under the camera is where four shared textures meet.
    for (const int largestSide : {0, 384})
    {
        SCOPED_TRACE(largestSide == 0 ? "one texture" : "four textures meet");
        zrSphereTexturer::LimitAtlasSide(largestSide);
        const LatLon corner{-90 + kCornerBand * 180.0 / 42, -180 + kCornerColumn * 360.0 / 84, 0};
        // 500 km over the corner, straight down: a tile's pixel covers some 10 screen pixels.
        StartConfig(CameraIni(corner, 6371 + 500), true);
        WriteGradientTiles("textures/tiles");
        OpenView();
        ASSERT_TRUE(DrawFrames(2));
        const wxImage shot = m_view->TakeScreenshot();
        ASSERT_TRUE(shot.IsOk());
        // The corner is in the middle: the column edge runs down through x = 400, the
        // band edge across through y = 300.
        EXPECT_NEAR(CentreOf(shot).Red(), 128, 3);
        EXPECT_NEAR(CentreOf(shot).Green(), 128, 3);
        EXPECT_GT(CentreOf(shot, 100, 0).Red(), CentreOf(shot).Red() + 10);      // east is right
        EXPECT_GT(CentreOf(shot, 0, -100).Green(), CentreOf(shot).Green() + 10); // north is up

        for (const int line : {220, 380})
        {
            const Steps east = StepsAlong(shot, true, line, 0, 400);
            EXPECT_LE(east.acrossEdge, std::max(east.insideTiles, 1)) << "a seam across row " << line;
            const Steps north = StepsAlong(shot, false, line + 100, 1, 300);
            EXPECT_LE(north.acrossEdge, std::max(north.insideTiles, 1)) << "a seam across column " << line + 100;
        }
        if (largestSide == 0)
        {
            EXPECT_TRUE(shot.SaveFile(SKYLOOM_BINARY_DIR "/globe_ui_tile_corner.png", wxBITMAP_TYPE_PNG));
        }
        CloseView();
        m_config.reset();
    }
    EXPECT_TRUE(m_end.Codes().empty());
    EXPECT_TRUE(m_dialogs.m_shown.empty());
}

TEST_F(EarthSurfaceTest, TheEarthsTilesShareOneTextureAndMisfitsKeepTheirOwn)
{
    size_t textures = 0;
    StartConfig("", true);
    GlobeTestTextures::WriteTiles("textures/tiles", 41, 83); // 3,528 tiles of 4 x 4
    OpenView();
    m_view->Layers().Add(std::make_unique<TextureCountProbe>(textures));
    ASSERT_TRUE(DrawFrames(2));
    EXPECT_EQ(textures, 1u);

    // One tile of another size keeps a texture of its own beside the shared one.
    CloseView();
    textures = 0;
    wxImage odd(8, 8);
    odd.SetRGB(wxRect(0, 0, 8, 8), 1, 2, 3);
    ASSERT_TRUE(odd.SaveFile("textures/tiles/010-010.png", wxBITMAP_TYPE_PNG));
    OpenView();
    m_view->Layers().Add(std::make_unique<TextureCountProbe>(textures));
    ASSERT_TRUE(DrawFrames(2));
    EXPECT_EQ(textures, 2u);
    EXPECT_TRUE(m_end.Codes().empty());
}
